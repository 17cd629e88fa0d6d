// The body map on the shipped campaign: the dialog scene with the content database, the tutorial
// engine, the event rotation, a silent audio manager and the drawn pictures, and the main menu with the
// map view made from its template, its views under the dialog layer. A timeline records,
// frame by frame, what the map did and when: the tutorial events it reported, the sounds, the marker,
// the main-menu calls and the end of its animations.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudio.h"
#include "engine/audio/SoundBank.h"
#include "engine/render/HeadlessDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteArt.h"
#include "engine/services/PublishingService.h"
#include "engine/ui/Group.h"
#include "engine/ui/ScrollView.h"
#include "game/battle/combat/LevelData.h"
#include "game/battle/combat/LevelManager.h"
#include "game/content/BodyData.h"
#include "game/content/CharacterData.h"
#include "game/content/GameDataManager.h"
#include "game/content/OrganData.h"
#include "game/content/OrganTypeData.h"
#include "game/menus/LevelDifficultyUI.h"
#include "game/menus/LevelEntry.h"
#include "game/menus/LevelPreviewDialog.h"
#include "game/menus/MainMenu.h"
#include "game/menus/MapTemplates.h"
#include "game/menus/MapView.h"
#include "game/menus/MenuTemplates.h"
#include "game/menus/NavBar.h"
#include "game/menus/OrganEntry.h"
#include "game/menus/PickBodyTemplates.h"
#include "game/player/EventLevelManager.h"
#include "game/player/TimeManager.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/TemplateParts.h"
#include "tests/game/presentation/DialogFixture.h"
#include "tests/game/presentation/Speakers.h"

class MapFixture : public DialogTest {
protected:
    // One thing the map did, at seconds since the timeline began.
    struct Event {
        double time;
        std::string what;
    };

    MapFixture() {
        engine::Object* managers = engine::Object::Create("Managers");
        content = managers->AddComponent<GameDataManager>();
        managers->AddComponent<LevelManager>();
        managers->AddComponent<TimeManager>();
        events = managers->AddComponent<EventLevelManager>();
        tutorials = managers->AddComponent<TutorialManager>();
        audio = EffectSpeakers();

        EXPECT_TRUE(content->LoadContent(ContentFolder()));
        std::vector<std::string> resources;
        for (const SpriteReferenceData& list : sprites->spriteReferenceDatas)
            for (const SpriteReference& reference : list.spriteReferences)
                for (const SpriteReferenceSize& size : reference.sizes) resources.push_back(size.spriteName);
        for (const CharacterData* bot : data().characterDatas)
            resources.push_back(SpriteReferencesManager::PORTRAIT_FOLDER + bot->name);
        engine::SpriteArt::InstallInto(engine::SpriteLibrary::Current(), resources);
        sprites->spriteReferenceDictionary.reset();

        // The main menu, its start-up not run; its views lie under the dialog layer, as in the game.
        menu = engine::Object::Create("MainMenu")->AddComponent<MainMenu>();
        menu->startUpOnStart = false;
        engine::Object* views = TemplateParts::Fill(canvas, "Views");
        views->SetAsFirstSibling();
        menu->mainViewsParent = views;
        menu->mapViewPrefab = MapTemplates::MapView();
        menu->pickBodyViewPrefab = PickBodyTemplates::PickBodyView();
        menu->preLevelViewPrefab = PickBodyTemplates::PreLevelView();
        menu->navBar = engine::Instantiate(MenuTemplates::NavBar(), canvas)->GetComponent<NavBar>();
        menu->InstantiateViewIfNecessary(menu->mapView, menu->mapViewPrefab);
        map = menu->mapView.Get();
        preview = map->levelPreviewDialog->GetComponent<LevelPreviewDialog>();
        Frames(1);
    }
    ~MapFixture() override { engine::PublishingService::Current().SetCheatMode(false); }

    GameData& data() { return content->gameData; }
    BodyData* body(int index) { return data().allBodies[index]; }
    // The campaign level of a number from 1.
    LevelData* Level(int number) { return data().GetLevelDataForLevelIndex(number - 1); }
    // The first `count` campaign levels completed, with the given star goals met on each.
    void Complete(int count, std::vector<int32_t> stars = {0}) {
        users->userData->levelsCompleted.clear();
        for (int i = 1; i <= count; ++i) {
            auto record = std::make_shared<UserLevelData>(Level(i)->name);
            record->starIndices = stars;
            users->userData->levelsCompleted.push_back(record);
        }
    }

    // The facts the menus and the battle engine leave for the map after a level.
    void Left(int levelNumber, bool won, bool firstTime) {
        map->justFinishedLevelData = Level(levelNumber);
        map->lastLevelWasAWin = won;
        map->finishedLevelForFirstTime = firstTime;
    }

    OrganEntry* Organ(int index) { return map->organEntries().at(index); }
    LevelEntry* Node(int levelNumber) {
        for (OrganEntry* organ : map->organEntries())
            for (int slot = 0; slot < organ->slotCount(); ++slot)
                if (LevelEntry* entry = organ->EntryAt(slot); entry && entry->levelData == Level(levelNumber))
                    return entry;
        return nullptr;
    }
    engine::ScrollView* scroll() { return map->scrollView(); }
    bool NavBarTakesTaps() {
        auto* group = menu->navBar->GetComponent<engine::Group>();
        return !group || group->blocksRaycasts();
    }

    // ---- the timeline
    // Runs frames for up to `seconds` (stopping early once the map has settled when asked) and records.
    void Record(double seconds, bool untilSettled = true) {
        const double until = engine().time() + seconds;
        Collect();
        while (engine().time() < until) {
            Frames(1);
            Collect();
            if (untilSettled && settledSeen) break;
        }
    }
    // Shows the map through MainMenu.MapView and records until it has settled.
    void ShowMap(BodyData* bodyData = nullptr, bool leaveIfDone = false, bool forceReload = false,
                 double seconds = 10) {
        BeginTimeline();
        menu->MapView(bodyData, leaveIfDone, forceReload);
        Record(seconds);
    }
    void BeginTimeline() {
        timeline.clear();
        timelineStart = engine().time();
        settledSeen = false;
        logRead = 0;
        engine::Log::ClearCaptured();
        audioRead = engine::Audio::Current().silent()->calls().size();
        markerWasOn = map->swirly->activeSelf();
        wasAnimating = map->currentlyAnimating;
    }
    std::vector<std::string> StepNames() const {
        std::vector<std::string> names;
        for (const Event& e : timeline) names.push_back(e.what);
        return names;
    }
    std::optional<double> TimeOf(const std::string& what) const {
        for (const Event& e : timeline)
            if (e.what == what) return e.time;
        return std::nullopt;
    }
    std::string Describe() const {
        std::string out;
        for (const Event& e : timeline) out += std::to_string(e.time).substr(0, 5) + " " + e.what + "\n";
        return out;
    }

    GameDataManager* content = nullptr;
    EventLevelManager* events = nullptr;
    TutorialManager* tutorials = nullptr;
    AudioManager* audio = nullptr;
    MainMenu* menu = nullptr;
    MapView* map = nullptr;
    LevelPreviewDialog* preview = nullptr;
    std::vector<Event> timeline;

    void Note(const std::string& what) { timeline.push_back({engine().time() - timelineStart, what}); }

    // Reads what happened since the last call into the timeline.
    void Collect() {
        static const std::pair<const char*, const char*> TRIGGERS[] = {
            {"map: tutorial event 35", "LOAD_MAP_VIEW"},
            {"map: tutorial event 53", "AFTER_ORGAN_CLEAR"},
            {"map: tutorial event 26", "MAP_LOAD_DONE"},
            {"map: tutorial event 15", "TAP_LEVEL"},
            {"map: tutorial event 18", "TAP_ANYWHERE_TO_CLOSE"}};
        // Debug lines the menus write as they open a view, start a story or check their tutorials.
        static const std::pair<const char*, const char*> MENU_LINES[] = {
            {"PickBodyView.Load", "PickBodyView"},
            {"starting story for", "story"},
            {"checking the menu tutorials", "menuTutorialCheck"}};
        const auto& lines = engine::Log::Captured();
        for (; logRead < lines.size(); ++logRead) {
            const std::string& text = lines[logRead].text;
            for (const auto& [needle, name] : TRIGGERS)
                if (text.find(needle) != std::string::npos &&
                    text.size() == text.find(needle) + std::string(needle).size())
                    Note(name);
            for (const auto& [needle, name] : MENU_LINES)
                if (text.rfind(needle, 0) == 0)
                    Note(std::string(name) +
                         (std::string(name) == "story" ? text.substr(std::string(needle).size()) : ""));
        }
        const auto& calls = engine::Audio::Current().silent()->calls();
        for (; audioRead < calls.size(); ++audioRead)
            if (calls[audioRead].kind == engine::AudioCallKind::Start &&
                (calls[audioRead].clip == "clipFanfare" || calls[audioRead].clip == "clipUpgradeNanobot"))
                Note(calls[audioRead].clip);
        const bool markerOn = map->swirly->activeSelf();
        if (markerOn != markerWasOn) Note(markerOn ? "marker on" : "marker off");
        markerWasOn = markerOn;
        if (wasAnimating && !map->currentlyAnimating) {
            Note("settled");
            settledSeen = true;
        }
        wasAnimating = map->currentlyAnimating;
    }

private:
    double timelineStart = 0;
    size_t logRead = 0;
    size_t audioRead = 0;
    bool markerWasOn = false;
    bool wasAnimating = false;
    bool settledSeen = false;
};
