// Wall-clock time: the adjusted clock, day starts and duration texts.
#include <gtest/gtest.h>

#include "tests/game/player/PlayerFixture.h"

// Compares the adjusted clock, UnixTimestamp(true), with the device time that SetClock sets, under
// a development offset and a server time. The day starts and duration texts are checked with
// tables of cases.
class TimeManagerTest : public PlayerFixture {};

TEST_F(TimeManagerTest, ClockAddsTheDevelopmentOffset) {
    EXPECT_EQ(clock->UnixTimestamp(true), kNow);
    users->userData->cheatTimeOffset = 3600;
    EXPECT_EQ(clock->UnixTimestamp(true), kNow + 3600);
}

TEST_F(TimeManagerTest, ClockIsSixtyFourBitOnBothSidesOfTheEpochAndPast2038) {
    SetClock(-1);
    EXPECT_EQ(clock->UnixTimestamp(true), -1);
    // 2^33 does not fit in 32 bits, and the shift needs a 64-bit operand to be defined.
    SetClock(int64_t{1} << 33);
    EXPECT_EQ(clock->UnixTimestamp(true), int64_t{1} << 33);
}

TEST_F(TimeManagerTest, DayStarts) {
    struct Case {
        int64_t time, startOfDay;
    };
    // Days round down, not toward zero: -1 belongs to the day that starts at -86400. kNow is 80000
    // seconds into its day, which gives 1699920000.
    const Case cases[] = {{0, 0}, {86399, 0}, {86400, 86400}, {-1, -86400}, {kNow, 1699920000}};
    for (const Case& c : cases) EXPECT_EQ(TimeManager::StartOfDay(c.time), c.startOfDay) << c.time;
    // The argument shifts the result by whole days from today.
    EXPECT_EQ(clock->UnixTimestampAtStartOfDay(0), 1699920000);
    EXPECT_EQ(clock->UnixTimestampAtStartOfDay(-1), 1699920000 - 86400);
}

TEST_F(TimeManagerTest, DurationTexts) {
    struct Case {
        int64_t seconds;
        bool hoursOnly, minutesOnly;
        const char* text;
    };
    // Below an hour the flags move down one unit: for 125 seconds hoursOnly gives the minutes "02"
    // and minutesOnly the seconds "05". With both set, hoursOnly wins. Negative durations show as
    // zero.
    const Case cases[] = {
        {3725, false, false, "1:02:05"}, {3725, true, false, "1"},        {3725, true, true, "1"},
        {3725, false, true, "02"},       {125, false, false, "2:05"},     {125, true, false, "02"},
        {125, true, true, "02"},         {125, false, true, "05"},        {0, false, false, "0:00"},
        {59, false, false, "0:59"},      {3600, false, false, "1:00:00"}, {36000, true, false, "10"},
        {600, true, false, "10"},        {-30, false, false, "0:00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimeManager::SecondsToDisplayString(c.seconds, c.hoursOnly, c.minutesOnly), c.text)
            << c.seconds << " " << c.hoursOnly << c.minutesOnly;
}

TEST_F(TimeManagerTest, ServerTimeIsTakenOnlyWhenTheDeviceIsAMinuteAhead) {
    clock->SetServerTime(kNow - 59);
    EXPECT_EQ(clock->UnixTimestamp(true), kNow);
    // The limit is inclusive: 59 seconds ahead keeps the device time, 60 switches to the server's.
    clock->SetServerTime(kNow - 60);
    EXPECT_EQ(clock->UnixTimestamp(true), kNow - 60);
    // With false the server time is left out.
    EXPECT_EQ(clock->UnixTimestamp(false), kNow);
}
