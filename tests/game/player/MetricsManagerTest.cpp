// Usage events: their fields, the log line, the queue, sessions and the simulator switch.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/game/player/PlayerFixture.h"

using engine::Log;

// Events go in through LogUserMetric and come out in the fixture's two lists: handedOverLevel when
// the last argument is true, handedOver otherwise. The fields are filled from the user record, the
// current level, the battle and the adjusted clock, so a test sets those up before it logs.
// Sessions add a second path, on which one call can hand over a "Return" event after its own.
class MetricsManagerTest : public PlayerFixture {};

TEST_F(MetricsManagerTest, LevelEventCarriesSessionAndLevelFields) {
    auto campaign = AddCampaign(3);
    users->userData->userID = "player-7";
    users->userData->playOnline = true;
    users->userData->sessionNum = 4;
    // Exactly two days back, so two midnights lie between and returnDay is 2 whatever the time of
    // day.
    users->userData->created = static_cast<int32_t>(kNow - 2 * 86400);
    levels->levelData = campaign[1];
    battle->pScoreAdvantage = -42;

    metrics->LogUserMetric(MetricsManager::USER_EVENT_LevelWin, 3, "first", "second", true);

    ASSERT_EQ(handedOverLevel.size(), 1u);
    EXPECT_TRUE(handedOver.empty());
    const LevelMetricsEvent& e = handedOverLevel[0];
    EXPECT_EQ(e.version, "0.1.33");
    EXPECT_EQ(e.timestamp, kNow);
    EXPECT_EQ(e.userID, "player-7");
    EXPECT_EQ(e.category, "LevelWin");
    EXPECT_EQ(e.value, 3);
    EXPECT_EQ(e.returnDay, 2);
    EXPECT_EQ(e.sessionNum, 4);
    EXPECT_EQ(e.sc, "first");
    EXPECT_EQ(e.ssc, "second");
    // Level numbers count from 1: campaign[1] is the level named "L2", number 2.
    EXPECT_EQ(e.levelNum, 2);
    // For a campaign level the difficulty is the battle's pScoreAdvantage, passed on with its
    // sign.
    EXPECT_EQ(e.difficulty, -42);
    EXPECT_EQ(e.levelName, "L2");
    // A campaign level reports -1 here, which keeps it apart from event difficulty 0.
    EXPECT_EQ(e.eventDifficulty, -1);
    EXPECT_TRUE(Log::Contains("<color=aqua>Logged metric: LevelWin first second 3</color>"));
    // Handed over means gone: the queue is empty between two calls.
    EXPECT_TRUE(metrics->metricsEvents.empty());
}

TEST_F(MetricsManagerTest, EventLevelUsesItsDifficultyAndOfflineHidesTheUserID) {
    users->userData->userID = "player-7";
    levels->levelData = AddEventLevel("Ev1");
    // The difficulty is an index into the level's eventLevelNums: with the fixture's default {20,
    // 40, 60}, index 2 gives levelNum 60.
    levels->eventLevelDifficulty = 2;

    metrics->LogUserMetric(MetricsManager::USER_EVENT_LevelStart, 1, "", "", true);

    ASSERT_EQ(handedOverLevel.size(), 1u);
    // playOnline is not switched on here, so the ID set above stays out of the event.
    EXPECT_EQ(handedOverLevel[0].userID, "");
    EXPECT_EQ(handedOverLevel[0].levelNum, 60);
    EXPECT_EQ(handedOverLevel[0].eventDifficulty, 2);
    // Empty sc and ssc keep their separators, which leaves three spaces between the name and the
    // value.
    EXPECT_TRUE(Log::Contains("<color=aqua>Logged metric: LevelStart   1</color>"));
}

TEST_F(MetricsManagerTest, LevelEventWithoutALevelLeavesTheLevelFieldsEmpty) {
    metrics->LogUserMetric(MetricsManager::USER_EVENT_LevelQuit, 1, "", "", true);
    ASSERT_EQ(handedOverLevel.size(), 1u);
    const LevelMetricsEvent& e = handedOverLevel[0];
    EXPECT_EQ(e.levelNum, 0);
    EXPECT_EQ(e.difficulty, 0);
    EXPECT_EQ(e.levelName, "");
    EXPECT_EQ(e.eventDifficulty, 0);
}

TEST_F(MetricsManagerTest, StartUpEventsAreLoggedButNeverQueued) {
    // The log line is the one trace of this event, since nothing reaches the hand-over callback.
    metrics->LogUserMetric(MetricsManager::USER_EVENT_CorelumLoaded, 1, MetricsManager::GetVendor(),
                           "headless");
    EXPECT_TRUE(handedOver.empty());
    EXPECT_TRUE(Log::Contains("<color=aqua>Logged metric: CorelumLoaded Google headless 1</color>"));
}

TEST_F(MetricsManagerTest, NothingIsRecordedWhileTheEconomySimulatorRuns) {
    EconomySimulator::SIMULATING = true;
    metrics->LogUserMetric(MetricsManager::USER_EVENT_GainCoins, 5);
    // A logged error normally hands over an "Error" event, so this covers the second way into the
    // metrics.
    LogError::Log("while simulating", false);
    EXPECT_TRUE(handedOver.empty());
    EXPECT_FALSE(Log::Contains("Logged metric"));
}

TEST_F(MetricsManagerTest, SessionRenewsOnlyAfterMoreThanItsMinuteLimit) {
    users->userData->sessionNum = 1;
    // Starting a session leaves sessionNum at 1, and so does the event 29 minutes later.
    metrics->StartSession();

    SetClock(kNow + 29 * 60);
    metrics->LogUserMetric(MetricsManager::USER_EVENT_Navigate, 1);
    EXPECT_EQ(users->userData->sessionNum, 1);
    // An event moves this time forward, so the next gap is measured from the last event and not
    // from the start of the session.
    EXPECT_EQ(*metrics->timeOfLastUserEventInSession, TimeManager::FromUnix(kNow + 29 * 60));

    // 31 minutes after the last event: the event still carries the old session, then "Return" opens
    // a new one, saves, and is logged before the event's own line.
    SetClock(kNow + 60 * 60);
    // Drops the lines of the Navigate event, so that the order checked below holds just those of
    // EditTeam and the Return it sets off.
    Log::ClearCaptured();
    metrics->LogUserMetric(MetricsManager::USER_EVENT_EditTeam, 1);
    // Index 0 is the earlier Navigate. EditTeam is handed over before Return, although its log
    // line comes after Return's.
    ASSERT_EQ(handedOver.size(), 3u);
    EXPECT_EQ(handedOver[1].category, "EditTeam");
    EXPECT_EQ(handedOver[1].sessionNum, 1);
    EXPECT_EQ(handedOver[2].category, "Return");
    EXPECT_EQ(handedOver[2].sc, "Google");
    EXPECT_EQ(handedOver[2].sessionNum, 2);
    EXPECT_EQ(users->userData->sessionNum, 2);
    EXPECT_EQ(*metrics->timeOfLastUserEventInSession, TimeManager::FromUnix(kNow + 60 * 60));

    std::vector<std::string> order;
    for (const auto& line : Log::Captured())
        if (line.text.find("Logged metric") != std::string::npos ||
            line.text.find("SaveUser") != std::string::npos)
            order.push_back(line.text);
    ASSERT_EQ(order.size(), 3u);
    // The save comes before the Return line, when the session number has already been raised to 2.
    EXPECT_EQ(order[0], "<color=yellow>SaveUser</color>");
    EXPECT_NE(order[1].find("Return"), std::string::npos);
    EXPECT_NE(order[2].find("EditTeam"), std::string::npos);
}

TEST_F(MetricsManagerTest, WithoutASessionNoReturnIsRecorded) {
    // Ten hours is far past the limit, but StartSession was not called, so there is no session to
    // renew: one event comes out and sessionNum stays 0.
    SetClock(kNow + 10 * 3600);
    metrics->LogUserMetric(MetricsManager::USER_EVENT_Navigate, 1);
    ASSERT_EQ(handedOver.size(), 1u);
    EXPECT_EQ(users->userData->sessionNum, 0);
}

TEST_F(MetricsManagerTest, ReturnDayCountsUtcDaysOfTheAdjustedClock) {
    struct Case {
        int64_t created;
        int32_t cheatTimeOffset;
        int expected;
    };
    // Days are counted by midnights passed, not by 86400 seconds elapsed. Today starts at
    // 1699920000, so a record created at 1699919999 is 80001 seconds old at kNow and already gives
    // 1.
    const int64_t today = TimeManager::StartOfDay(kNow);
    const Case cases[] = {
        {kNow, 0, 0},       // created today
        {today - 1, 0, 1},  // one second before today's midnight: yesterday
        {today - 10 * 86400, 0, 10},
        {kNow, 86400, 1},  // the development offset moves today on
    };
    for (const Case& c : cases) {
        users->userData->created = static_cast<int32_t>(c.created);
        users->userData->cheatTimeOffset = c.cheatTimeOffset;
        EXPECT_EQ(metrics->GetReturnDay(), c.expected) << c.created;
    }
}
