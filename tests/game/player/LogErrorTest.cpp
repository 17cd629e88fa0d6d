// The error log: numbering, the first five errors as usage events, and the raise of a fatal error.
#include <gtest/gtest.h>

#include "engine/core/Isolation.h"
#include "engine/core/Log.h"
#include "tests/game/player/PlayerFixture.h"

using engine::Log;

// Errors go in through LogError::Log and are checked in two places: the captured log text, and
// handedOver, which the fixture fills with the usage events the metrics manager passes on. The
// fixture sets the static error count back to 0 before each test, so the numbers start at #0.
class LogErrorTest : public PlayerFixture {};

TEST_F(LogErrorTest, NumbersErrorsAndRecordsOnlyTheFirstFive) {
    for (int i = 0; i < 7; ++i) LogError::Log("broken " + std::to_string(i), false, "at frame");

    for (int i = 0; i < 7; ++i) {
        // The count stops at 5: errors 0 to 4 show their own number, while errors 5 and 6 both
        // show #5.
        int shown = i < 5 ? i : 5;
        EXPECT_TRUE(Log::Contains("<color=red>broken " + std::to_string(i) + " #" + std::to_string(shown) +
                                  "</color>"))
            << i;
    }
    ASSERT_EQ(handedOver.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(handedOver[i].category, "Error");
        EXPECT_EQ(handedOver[i].value, 1);
        EXPECT_EQ(handedOver[i].sc, "broken " + std::to_string(i) + " at frame");
        EXPECT_EQ(handedOver[i].ssc, "");
    }
    EXPECT_EQ(LogError::loggedErrors, 5);
}

TEST_F(LogErrorTest, FatalErrorRaisesWithItsMessageAndTheCallbackGuardCatchesIt) {
    try {
        LogError::Log("Could not find level data", true);
        FAIL() << "a fatal error must raise";
    } catch (const LogError::Fatal& fatal) {
        EXPECT_STREQ(fatal.what(), "Could not find level data");
    }
    // The usage event is handed over before the raise, so a fatal error is recorded as well.
    EXPECT_EQ(handedOver.size(), 1u);

    // The guard turns the raise into a false result.
    bool finished =
        engine::Guarded("content lookup", [] { LogError::Log("Couldn't find x in dictionary!", true); });
    EXPECT_FALSE(finished);
    EXPECT_TRUE(Log::Contains("Couldn't find x in dictionary!", engine::LogLevel::Error));
}
