// The event-level rotation: which level is open, for how long, and the count of players.
#include <gtest/gtest.h>

#include "tests/game/player/PlayerFixture.h"

class EventLevelManagerTest : public PlayerFixture {
protected:
    void SetUp() override {
        for (const char* name : {"EvA", "EvB", "EvC"}) rotation.push_back(AddEventLevel(name));
    }
    LevelData* At(int index) const { return index < 0 ? nullptr : rotation[index]; }
    std::vector<LevelData*> rotation;
};

TEST_F(EventLevelManagerTest, WindowIsOpenForTheFirstHourOfEachTurn) {
    struct Case {
        int64_t time;
        int current, next;  // positions in the rotation, -1 for none
        int untilEnd, untilStart;
    };
    const int64_t turn5 = 25200 * 5;
    const Case cases[] = {
        {turn5 + 100, 2, 0, 3500, 0},  // turn 5 of 3 levels: index 2, the next wraps to 0
        {turn5 + 3600, 2, 0, 0, 0},    // the last second of the window
        {turn5 + 3601, -1, 0, 0, 21599},
        {turn5 + 25199, -1, 0, 0, 1},
        {25200 * 6, 0, 1, 3600, 0},
        // Before 1970 the turns go on backwards: -1 is the last second of turn -1, index 2.
        {-1, -1, 0, 0, 1},
        {-25200 + 10, 2, 0, 3590, 0},
        // Past the 32-bit end of time the rotation still turns.
        {int64_t{25200} * 100000 + 5, 1, 2, 3595, 0},
    };
    for (const Case& k : cases) {
        SetClock(k.time);
        events->RefreshEvents();
        EXPECT_EQ(events->currentEventLevelData, At(k.current)) << k.time;
        EXPECT_EQ(events->nextEventLevelData, At(k.next)) << k.time;
        EXPECT_EQ(events->secondsUntilEnd, k.untilEnd) << k.time;
        EXPECT_EQ(events->secondsUntilStart, k.untilStart) << k.time;
    }
}

TEST_F(EventLevelManagerTest, ClockOffsetMovesTheRotation) {
    SetClock(25200 * 5 - 100);
    users->userData->cheatTimeOffset = 200;
    events->RefreshEvents();
    EXPECT_EQ(events->currentEventLevelData, rotation[2]);
    EXPECT_EQ(events->secondsUntilEnd, 3500);
}

TEST_F(EventLevelManagerTest, PlayersCountOneForEveryThreeSecondsOfTheWindow) {
    SetClock(25200 * 5 + 100);
    events->RefreshEvents();
    EXPECT_EQ(events->playersSoFar, 33);
    SetClock(25200 * 5 + 5000);
    events->RefreshEvents();
    EXPECT_EQ(events->currentEventLevelData, nullptr);
    EXPECT_EQ(events->playersSoFar, 0);
}

class EventLevelEdgeTest : public PlayerFixture {};

TEST_F(EventLevelEdgeTest, OneEventLevelIsBothTheCurrentAndTheNext) {
    LevelData* only = AddEventLevel("EvOnly");
    SetClock(25200 * 9 + 1);
    events->RefreshEvents();
    EXPECT_EQ(events->currentEventLevelData, only);
    EXPECT_EQ(events->nextEventLevelData, only);
}

TEST_F(EventLevelEdgeTest, ContentWithoutEventLevelsOpensNothing) {
    events->RefreshEvents();
    EXPECT_EQ(events->currentEventLevelData, nullptr);
    EXPECT_EQ(events->nextEventLevelData, nullptr);
}
