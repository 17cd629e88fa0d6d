// A scene with the content managers, and a small campaign of two bodies built in code.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/battle/combat/LevelData.h"
#include "game/battle/combat/LevelManager.h"
#include "game/content/BodyData.h"
#include "game/content/CharacterData.h"
#include "game/content/GameDataManager.h"
#include "game/content/OrganData.h"
#include "game/content/OrganTypeData.h"
#include "game/content/SpriteReferencesManager.h"
#include "game/player/LogError.h"
#include "game/player/MetricsManager.h"
#include "game/player/TimeManager.h"
#include "game/player/UserDataManager.h"
#include "tests/support/EngineTest.h"

// Builds a scene whose one "Managers" object carries the content, sprite, level, user, time and
// metrics managers, and fills the game data from code instead of files. Tests add bodies and bots
// through the helpers, which put them in the lists of content's GameData, and call
// InitDictionary() themselves once everything is added.
class ContentFixture : public testing_support::EngineTest {
protected:
    ContentFixture() {
        // The counter is static and outlives a test; without the reset, the numbers in logged
        // errors would depend on which tests ran before.
        LogError::loggedErrors = 0;
        engine::Object* managers = engine::Object::Create("Managers");
        content = managers->AddComponent<GameDataManager>();
        sprites = managers->AddComponent<SpriteReferencesManager>();
        managers->AddComponent<LevelManager>();
        managers->AddComponent<UserDataManager>();
        managers->AddComponent<TimeManager>();
        managers->AddComponent<MetricsManager>();
    }

    GameData& data() { return content->gameData; }

    // Bodies of `organs` organs with `levels` levels each, named "L<number>"; the organ kinds cycle.
    std::vector<BodyData*> AddBodies(int bodies, int organs = 3, int levels = 5) {
        std::vector<BodyData*> added;
        for (int b = 0; b < bodies; ++b) {
            BodyData* body = data().Add<BodyData>();
            body->displayName = "Patient " + std::to_string(b + 1);
            for (int o = 0; o < organs; ++o) {
                OrganData* organ = data().Add<OrganData>();
                // The kinds run from 1 to 6 and then start again: organ 0 gets 1, organ 5 gets 6,
                // organ 6 gets 1. The value 0 is never used.
                organ->organ = static_cast<OrganEnum>(1 + o % 6);
                for (int s = 0; s < levels; ++s) {
                    LevelData* level = data().Add<LevelData>();
                    // Numbers run on across organs, bodies and calls, so names stay unique: with
                    // the defaults the first body holds L1 to L15 and the second L16 to L30.
                    level->name = "L" + std::to_string(nextLevelNumber_++);
                    organ->levels.push_back(level);
                }
                body->organs.push_back(organ);
            }
            data().allBodies.push_back(body);
            added.push_back(body);
        }
        return added;
    }

    // A bot of one colour with a plain template.
    CharacterData* AddBot(const std::string& id, ColorEnum color,
                          CharacterRarity rarity = CharacterRarity::COMMON) {
        // Neither the id's colour suffix nor a repeated id is checked here; callers keep `id` and
        // `color` in step.
        CharacterData* bot = data().Add<CharacterData>();
        bot->name = id;
        bot->color = color;
        bot->rarity = rarity;
        data().characterDatas.push_back(bot);
        return bot;
    }

    GameDataManager* content = nullptr;
    SpriteReferencesManager* sprites = nullptr;

private:
    // A member, not a static, so each test starts again at L1.
    int nextLevelNumber_ = 1;
};
