// A scene with the managers the player data needs, a fixed device clock and a fresh error count.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "game/battle/board/GameEngine.h"
#include "game/battle/combat/LevelData.h"
#include "game/battle/combat/LevelManager.h"
#include "game/content/BodyData.h"
#include "game/content/GameDataManager.h"
#include "game/content/OrganData.h"
#include "game/menus/TopBar.h"
#include "game/player/EventLevelManager.h"
#include "game/player/LogError.h"
#include "game/player/MetricsManager.h"
#include "game/player/TimeManager.h"
#include "game/player/UserDataManager.h"
#include "game/tools/simulators/EconomySimulator.h"
#include "tests/support/EngineTest.h"

// Builds one scene object that carries the managers, and gives tests direct pointers to them. Time
// comes from deviceTime through a device clock that SetClock installs, so a test moves time by
// calling SetClock again. Usage events take the opposite way: the metrics manager passes its queue
// to a callback, which copies the events into handedOver and handedOverLevel. The clock, the error
// count and the simulator switch are static and outlast a test, so the constructor sets them up
// and the destructor restores the clock and the switch.
class PlayerFixture : public testing_support::EngineTest {
protected:
    // 2023-11-14 22:13:20 UTC.
    static constexpr int64_t kNow = 1700000000;

    PlayerFixture() {
        SetClock(kNow);
        // Left over from an earlier test, this count would shift the error numbers and use up the
        // five errors that are recorded.
        LogError::loggedErrors = 0;
        EconomySimulator::SIMULATING = false;
        engine::Object* managers = engine::Object::Create("Managers");
        users = managers->AddComponent<UserDataManager>();
        metrics = managers->AddComponent<MetricsManager>();
        clock = managers->AddComponent<TimeManager>();
        events = managers->AddComponent<EventLevelManager>();
        levels = managers->AddComponent<LevelManager>();
        battle = managers->AddComponent<GameEngine>();
        content = managers->AddComponent<GameDataManager>();
        // The events are copied because the manager's queue is empty again after the call. Both
        // lists append, so they hold the whole test's events in the order of hand-over.
        metrics->onHandOver = [this](const MetricsEvents& queue) {
            handedOver.insert(handedOver.end(), queue.events.begin(), queue.events.end());
            handedOverLevel.insert(handedOverLevel.end(), queue.levelEvents.begin(), queue.levelEvents.end());
        };
    }
    ~PlayerFixture() override {
        // The installed clock reads deviceTime through this, so it must not stay in place once the
        // fixture is gone.
        TimeManager::SetDeviceClock(nullptr);
        // Left on, the switch would silence the usage events of later tests.
        EconomySimulator::SIMULATING = false;
    }

    // A top bar in the scene with its experience ring shown. A refresh of the bar hides the ring, as no map
    // view is shown here, so the ring tells whether a refresh came.
    engine::Object* ShownTopBarRing() {
        auto* bar = engine::Object::Create("TopBar")->AddComponent<TopBar>();
        bar->xpBar = engine::Object::Create("XPBar", bar->gameObject());
        return bar->xpBar.Get();
    }

    void SetClock(int64_t unixSeconds) {
        deviceTime = unixSeconds;
        // The lambda reads deviceTime when it is called, not when it is installed, so the clock
        // stands still between two calls of SetClock.
        TimeManager::SetDeviceClock([this] { return TimeManager::FromUnix(deviceTime); });
    }

    // One body with one organ holding `count` campaign levels named "L1", "L2", ...
    std::vector<LevelData*> AddCampaign(int count) {
        GameData& data = content->gameData;
        BodyData* body = data.Add<BodyData>();
        OrganData* organ = data.Add<OrganData>();
        body->organs.push_back(organ);
        data.allBodies.push_back(body);
        for (int i = 0; i < count; ++i) {
            LevelData* level = data.Add<LevelData>();
            level->name = "L" + std::to_string(i + 1);
            organ->levels.push_back(level);
        }
        // Runs once the body, the organ and the levels are all in place.
        data.InitDictionary();
        // The returned list is a copy, but its pointers lead to the levels held by the content, so
        // a change made through them is seen by the managers.
        return organ->levels;
    }
    // levelNums holds one level number per difficulty, in order. The order of the calls is the
    // order of the event rotation.
    LevelData* AddEventLevel(const std::string& name, std::vector<int> levelNums = {20, 40, 60}) {
        LevelData* level = content->gameData.Add<LevelData>();
        level->name = name;
        level->isEvent = true;
        level->eventLevelNums = std::move(levelNums);
        content->gameData.eventLevels.push_back(level);
        return level;
    }

    int64_t deviceTime = kNow;
    UserDataManager* users = nullptr;
    MetricsManager* metrics = nullptr;
    TimeManager* clock = nullptr;
    EventLevelManager* events = nullptr;
    LevelManager* levels = nullptr;
    GameEngine* battle = nullptr;
    GameDataManager* content = nullptr;
    std::vector<MetricsEvent> handedOver;
    std::vector<LevelMetricsEvent> handedOverLevel;
};
