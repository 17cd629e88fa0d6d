// The player-data scene with an action runner, and bots built in code with plain stats: a bot of power
// p has the strength score 10 p at every level.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/io/Files.h"
#include "game/abilities/AbilityData.h"
#include "game/content/CharacterData.h"
#include "game/content/CharacterTemplateData.h"
#include "game/player/UserData.h"
#include "game/sequencing/AnimationManager.h"
#include "tests/game/player/PlayerFixture.h"
#include "tests/game/presentation/Speakers.h"

// A test bot's character record.
struct Bot {
    ColorEnum color = ColorEnum::Ltblue;
    CharacterRarity rarity = CharacterRarity::COMMON;
    CharacterSpecies species = CharacterSpecies::SENTINEL;
    int cost = 8;
    float power = 1;
    // Gives the bot a team-bonus ability.
    bool leader = false;
};

class SaveRecordFixture : public PlayerFixture {
protected:
    SaveRecordFixture() {
        engine::Object::Create("Runner")->AddComponent<AnimationManager>();
        healthOnly = content->gameData.Add<CharacterTemplateData>();
        healthOnly->healthFactor = 1;
    }
    ~SaveRecordFixture() override {
        if (ownFolder.empty()) return;
        engine::Files::SetBaseFolder("");
        std::filesystem::remove_all(ownFolder);
    }

    // Puts the data folders in a folder of this test alone, under `parent`, removed when the test ends.
    void UseOwnDataFolder(const std::filesystem::path& parent = std::filesystem::temp_directory_path()) {
        if (!ownFolder.empty()) std::filesystem::remove_all(ownFolder);
        ownFolder = parent / ("nanolink-save-" + std::to_string(::getpid()) + "-" +
                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(ownFolder);
        engine::Files::SetBaseFolder(ownFolder.string());
    }

    CharacterData* AddBot(const std::string& id, Bot bot = {}) {
        GameData& data = content->gameData;
        CharacterData* character = data.Add<CharacterData>();
        character->name = id;
        character->color = bot.color;
        character->rarity = bot.rarity;
        character->species = bot.species;
        character->cost = bot.cost;
        character->minPower = character->maxPower = bot.power;
        character->templateData = healthOnly;
        if (bot.leader) character->passiveAbilityDatas.emplace_back();
        data.characterDatas.push_back(character);
        data.InitDictionary();
        return character;
    }

    // A record with its three teams, as Init leaves it but without the starter bot.
    std::shared_ptr<UserData> RecordWithTeams() {
        auto record = std::make_shared<UserData>();
        for (int i = 0; i < 3; ++i) record->teams.push_back(std::make_shared<UserTeamData>());
        return record;
    }

    // Owns the bot at a level, without joining a team.
    static void Own(UserData& record, const std::string& id, int level) {
        auto hero = std::make_shared<UserHeroData>(id);
        hero->level = level;
        record.heroes.push_back(hero);
    }

    CharacterTemplateData* healthOnly = nullptr;
    // Set by UseOwnDataFolder.
    std::filesystem::path ownFolder;
};
