// The menus' reward pieces in the dialog scene: the content database with a few bots, the device clock
// set, the sound manager on the silent backend, the loot widget template, and the main menu with its
// home screen open.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudio.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/render/SpriteArt.h"
#include "engine/ui/Group.h"
#include "game/content/CharacterData.h"
#include "game/content/GameDataManager.h"
#include "game/menus/CurrencyDropDown.h"
#include "game/menus/HomeView.h"
#include "game/menus/InfoTemplates.h"
#include "game/menus/InfoView.h"
#include "game/menus/InfoViewPage.h"
#include "game/menus/MainMenu.h"
#include "game/menus/MenuTemplates.h"
#include "game/menus/MenuWidgetTemplates.h"
#include "game/menus/NavBar.h"
#include "game/menus/RewardTemplates.h"
#include "game/menus/UpgradeView.h"
#include "game/player/TimeManager.h"
#include "game/player/UserHeroData.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/TemplateParts.h"
#include "tests/game/presentation/DialogFixture.h"

class RewardTest : public DialogTest {
protected:
    // The device clock: a fixed moment.
    static constexpr int64_t NOW = 1'800'000'000;

    RewardTest() {
        // The drawn pictures, so that screenshots show them; the keys tests check are served below.
        engine::SpriteArt::InstallInto(engine::SpriteLibrary::Current());
        TimeManager::SetDeviceClock([] { return TimeManager::FromUnix(NOW); });
        engine::Object::Create("TimeManager")->AddComponent<TimeManager>();
        engine::Object::Create("TutorialManager")->AddComponent<TutorialManager>();
        content = engine::Object::Create("GameDataManager")->AddComponent<GameDataManager>();
        engine::Object* speakers = engine::Object::Create("AudioManager");
        audio = speakers->AddComponent<AudioManager>();
        audio->effectsSource = speakers->AddComponent<engine::AudioSource>();
        audio->clipUpgradeNanobot = {engine::SoundBank::Get("clipUpgradeNanobot"), 0};
        audio->clipGetStar = {engine::SoundBank::Get("clipGetStar"), 0};
        audio->clipNewNanobot = {engine::SoundBank::Get("clipNewNanobot"), 0};
        MenuWidgetTemplates::AssignTo(*battle);
        RewardTemplates::AssignTo(*battle);
        CurrencyDropDown::currentDropDowns.clear();

        // The main menu on the screen's surface, its start-up not run; its home screen is open.
        menu = engine::Object::Create("MainMenu")->AddComponent<MainMenu>();
        menu->startUpOnStart = false;
        MenuTemplates::AssignTo(*menu);
        MenuTemplates::BuildMenus(*menu, canvas);
        menu->mainViewsParent->SetAsFirstSibling();
        Frames(1);
        menu->HomeView();
        homeView = menu->homeView.Get();
        home = homeView->gameObject();
        Frames(1);
        // Served ahead of the shipped registry that the content installed; read again on the next lookup.
        ServeSprites({"smNumber_common", "smNumber_uncommon", "smNumber_rare", "smNumber_epic", "Jail",
                      "JailBars", "Bedroom"});
        auto& lists = sprites->spriteReferenceDatas;
        std::rotate(lists.begin(), lists.end() - 1, lists.end());
        sprites->spriteReferenceDictionary.reset();
    }
    ~RewardTest() override { TimeManager::SetDeviceClock({}); }

    // Whether the navigation bar takes taps.
    bool NavigationTakesTaps() const {
        auto* group = menu->navBar->GetComponent<engine::Group>();
        return !group || group->blocksRaycasts();
    }

    static bool Shown(const engine::Component* view) {
        return view && view->gameObject()->activeInHierarchy();
    }
    // The bot the upgrade overlay shows, or none.
    UserHeroData* UpgradeShows() const {
        const auto* page =
            Shown(menu->upgradeView.Get()) ? menu->upgradeView->GetComponent<InfoViewPage>() : nullptr;
        return page ? page->heroData : nullptr;
    }
    // Closes the upgrade overlay once its show animation has let it.
    void CloseUpgradeView() {
        Seconds(InfoTemplates::SHOW_LENGTH + 0.1);
        menu->HideUpgradeView();
    }

    CharacterData* AddBot(const std::string& id, CharacterRarity rarity = CharacterRarity::COMMON) {
        GameData& data = content->gameData;
        CharacterData* character = data.Add<CharacterData>();
        character->name = id;
        character->displayName = "Bot " + id;
        character->rarity = rarity;
        data.characterDatas.push_back(character);
        data.InitDictionary();
        return character;
    }
    // Owns a bot of the content at a level.
    std::shared_ptr<UserHeroData> Own(const std::string& id, int level) {
        if (!content->gameData.FindCharacterData(id)) AddBot(id);
        auto hero = std::make_shared<UserHeroData>(id);
        hero->level = level;
        users->userData->heroes.push_back(hero);
        return hero;
    }

    // The save record as the file on disk holds it now.
    std::shared_ptr<UserData> Saved() const {
        return UserDataManager::Deserialize(engine::Files::ReadAll(users->SaveFilePath()));
    }

    engine::SilentAudio& speaker() { return *engine::Audio::Current().silent(); }
    int StartsOf(const std::string& clip) { return static_cast<int>(speaker().StartsOf(clip).size()); }
    static int LinesContaining(const std::string& part) {
        int count = 0;
        for (const auto& line : engine::Log::Captured())
            if (line.text.find(part) != std::string::npos) ++count;
        return count;
    }
    int Recorded(const std::string& category) const {
        return static_cast<int>(std::count(recorded.begin(), recorded.end(), category));
    }

    GameDataManager* content = nullptr;
    AudioManager* audio = nullptr;
    engine::Object* home = nullptr;
    MainMenu* menu = nullptr;
    HomeView* homeView = nullptr;
};
