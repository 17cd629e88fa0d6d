// The home tab on the dialog scene: the content manager with a few achievements, the home view from its
// template under the screen's surface (below the dialog layer), the sprite keys its rows and switches
// use, and a plain loot widget in the battle engine's loot slot. Screen points are pixels from the
// bottom-left corner of the 1152 by 2048 screen.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/io/Files.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/AchievementData.h"
#include "game/content/CharacterData.h"
#include "game/content/GameDataManager.h"
#include "game/menus/AchievementBox.h"
#include "game/menus/AchievementsView.h"
#include "game/menus/CurrencyDropDown.h"
#include "game/menus/HomeTemplates.h"
#include "game/menus/HomeView.h"
#include "game/menus/MenuWidgetTemplates.h"
#include "game/menus/RewardTemplates.h"
#include "game/menus/SettingsView.h"
#include "tests/game/presentation/DialogFixture.h"

class HomeTest : public DialogTest {
protected:
    HomeTest() {
        ServeSprites({"emptyStarEndLevel", "filledStarEndLevel", "smallGreyButton"});
        // The registry read its lists when it started; it reads them again with these.
        sprites->spriteReferenceDictionary.reset();
        content = engine::Object::Create("GameDataManager")->AddComponent<GameDataManager>();
        // The bot every new record starts with.
        AddBot(UserData::STARTER_BOT, ColorEnum::Ltblue, CharacterSpecies::SENTINEL, CharacterRarity::COMMON);
        users->userData->Init();
        RewardTemplates::AssignTo(*battle);
        MenuWidgetTemplates::AssignTo(*battle);
        // Class-level state outlives the engine of the previous test.
        CurrencyDropDown::currentDropDowns.clear();
    }

    // An achievement whose steps have these thresholds; each step's reward is `reward` coins.
    AchievementData& AddAchievement(const std::string& id, AchievementType type, std::vector<int> thresholds,
                                    int reward = 100) {
        AchievementData achievement;
        achievement.id = id;
        achievement.type = type;
        for (int threshold : thresholds) {
            AchievementStep step;
            step.name = id + " <threshold>";
            step.threshold = threshold;
            step.reward.type = LootType::DONUT;
            step.reward.quantity = reward;
            achievement.steps.push_back(step);
        }
        content->gameData.achievements.push_back(achievement);
        return content->gameData.achievements.back();
    }

    CharacterData* AddBot(const std::string& id, ColorEnum color, CharacterSpecies species,
                          CharacterRarity rarity) {
        CharacterData* bot = content->gameData.Add<CharacterData>();
        bot->name = id;
        bot->color = color;
        bot->species = species;
        bot->rarity = rarity;
        content->gameData.characterDatas.push_back(bot);
        return bot;
    }

    void OwnBots(int count) {
        users->userData->heroes.clear();
        for (int i = 0; i < count; ++i)
            users->userData->heroes.push_back(std::make_shared<UserHeroData>("bot" + std::to_string(i)));
    }

    // The home view made and loaded as the main menu does when the home tab opens.
    HomeView* OpenHome() {
        engine::Object* view = engine::Instantiate(HomeTemplates::HomeView(), canvas, false);
        view->SetAsFirstSibling();
        home = view->GetComponent<HomeView>();
        home->Load();
        Frames(1);
        return home;
    }

    AchievementsView* preview() const { return home->achievementsPreview.Get(); }
    AchievementsView* fullList() const { return preview()->fullAchievementsView.Get(); }
    // The rows of a list, top to bottom.
    static std::vector<AchievementBox*> Rows(const AchievementsView* list) {
        std::vector<AchievementBox*> rows;
        engine::Object* parent = list->achievementsParent.Get();
        for (int i = 0; i < parent->childCount(); ++i)
            if (!parent->GetChild(i)->isPendingDestroy())
                rows.push_back(parent->GetChild(i)->GetComponent<AchievementBox>());
        return rows;
    }
    static std::vector<std::string> RowNames(const AchievementsView* list) {
        std::vector<std::string> names;
        for (AchievementBox* row : Rows(list)) names.push_back(row->nameText->text());
        return names;
    }
    engine::Object* Find(const std::string& path) const { return home->gameObject()->FindChild(path); }

    // The save record as the file on disk holds it now.
    std::shared_ptr<UserData> OnDisk() const {
        return UserDataManager::Deserialize(engine::Files::ReadAll(users->SaveFilePath()));
    }

    GameDataManager* content = nullptr;
    HomeView* home = nullptr;
};
