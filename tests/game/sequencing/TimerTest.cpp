// The game clock: fixed-step advance, one due callback per step, pausing, moving and reading entries.
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/sequencing/ScheduledAction.h"
#include "game/sequencing/Timer.h"
#include "tests/support/EngineTest.h"

namespace {

constexpr double kStep = 0.02;

class TimerTest : public testing_support::EngineTest {
protected:
    TimerTest() {
        timer = engine::Object::Create("Timer")->AddComponent<Timer>();
        // Starts the timer without a fixed step; from here every Step() is exactly one fixed step.
        engine().Frame(0);
    }

    void Step(int count = 1) {
        for (int i = 0; i < count; ++i) {
            ++steps;
            engine().Frame(kStep);
        }
    }
    // A fresh start for one case of a table; step counts below are counted from a clock of 0.
    void Restart() {
        timer->ClearActions();
        timer->time = 0;
        fired.clear();
        steps = 0;
    }
    // Schedules an entry that records its label and the step it fired at.
    ScheduledActionPtr Record(double delay, const std::string& label) {
        return timer->Schedule(delay, [this, label] { fired.push_back({label, steps}); });
    }

    struct Firing {
        std::string label;
        int step;
        bool operator==(const Firing&) const = default;
        friend void PrintTo(const Firing& f, std::ostream* os) { *os << f.label << "@" << f.step; }
    };

    Timer* timer = nullptr;
    int steps = 0;
    std::vector<Firing> fired;
};

TEST_F(TimerTest, FiresOneDueEntryPerStepEarliestFirstThenFirstScheduled) {
    struct Case {
        const char* name;
        std::vector<std::pair<double, std::string>> schedule;
        std::vector<Firing> expected;
    };
    const Case cases[] = {
        {"equal due times: the first scheduled fires first, the other a step later",
         {{1.0, "a"}, {1.0, "b"}},
         {{"a", 50}, {"b", 51}}},
        {"an earlier due time wins over the order of scheduling",
         {{1.0, "a"}, {0.5, "b"}},
         {{"b", 25}, {"a", 50}}},
        {"zero seconds: the next step, never inside Schedule", {{0.0, "a"}}, {{"a", 1}}},
        {"negative seconds: already due, fires at the next step", {{-3.0, "a"}}, {{"a", 1}}},
        {"entries due together fire a step apart, by due time then scheduling order",
         {{0.12, "c"}, {0.1, "a"}, {0.1, "b"}},
         {{"a", 5}, {"b", 6}, {"c", 7}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        for (auto& [delay, label] : c.schedule) Record(delay, label);
        EXPECT_TRUE(fired.empty());
        Step(60);
        EXPECT_EQ(fired, c.expected);
        EXPECT_TRUE(timer->actions.empty());
        EXPECT_EQ(timer->nextAction, nullptr);
    }
}

TEST_F(TimerTest, AFrameOfSeveralFixedStepsFiresOneEntryPerStep) {
    for (const char* label : {"a", "b", "c", "d"}) Record(0, label);
    engine().Frame(3 * kStep);
    ASSERT_EQ(fired.size(), 3u);
    EXPECT_EQ(fired[2].label, "c");
    EXPECT_EQ(timer->actions.size(), 1u);
}

TEST_F(TimerTest, FiresAtTheFirstStepWhoseClockReachesTheDueTime) {
    timer->time = 10.0;
    double firedAt = -1;
    timer->Schedule(2.0, [&] { firedAt = timer->time; });
    for (int i = 0; i < 200 && firedAt < 0; ++i) Step();
    ASSERT_GE(firedAt, 12.0);
    EXPECT_LT(firedAt - kStep, 12.0);
}

TEST_F(TimerTest, AnEntryLeavesTheListBeforeItsCallbackRuns) {
    ScheduledActionPtr entry;
    int runs = 0;
    // A repeating callback: it schedules itself again from inside its own run.
    std::function<void()> repeat = [&] {
        ++runs;
        EXPECT_TRUE(timer->actions.empty());
        if (runs < 3) entry = timer->Schedule(0.1, repeat);
    };
    entry = timer->Schedule(0.1, repeat);
    Step(100);
    EXPECT_EQ(runs, 3);
    EXPECT_TRUE(timer->actions.empty());
}

TEST_F(TimerTest, ClearActionsInsideAFiringCallbackStopsTheRestButNotTheClock) {
    Record(0.1, "a");
    std::string label = "clear";
    timer->Schedule(0.1, [this, label] {
        timer->ClearActions();
        // Still inside the cleared entry's own callback.
        fired.push_back({label, steps});
    });
    Record(0.1, "c");
    Record(0.5, "d");
    Step(50);
    EXPECT_EQ(fired, (std::vector<Firing>{{"a", 5}, {"clear", 6}}));
    EXPECT_EQ(timer->nextAction, nullptr);
    EXPECT_NEAR(timer->time, 50 * kStep, 1e-9);
}

TEST_F(TimerTest, AddTimeChoosesTheNextEntryAgain) {
    ScheduledActionPtr a = Record(1.0, "a");
    ScheduledActionPtr b = Record(2.0, "b");
    ASSERT_EQ(timer->nextAction, a);
    a->AddTime(3.0);
    EXPECT_EQ(timer->nextAction, b);
    EXPECT_NEAR(a->GetTimeUntil(), 4.0, 1e-9);

    // Brought forward past the clock: due, but fires at the next step, not inside AddTime.
    b->AddTime(-5.0);
    EXPECT_EQ(timer->nextAction, b);
    EXPECT_TRUE(fired.empty());
    Step();
    EXPECT_EQ(fired, (std::vector<Firing>{{"b", 1}}));
    EXPECT_EQ(timer->nextAction, a);
}

TEST_F(TimerTest, GetTimeUntilReadsTheClockAndGoesNegativeOnceFired) {
    ScheduledActionPtr entry = Record(1.5, "a");
    EXPECT_NEAR(entry->GetTimeUntil(), 1.5, 1e-9);
    Step(25);
    EXPECT_NEAR(entry->GetTimeUntil(), 1.0, 1e-9);
    Step(60);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_LT(entry->GetTimeUntil(), 0.0);

    // A fired or cleared entry can still be read and moved; only the entry itself changes.
    Record(5.0, "b");
    timer->ClearActions();
    entry->AddTime(10.0);
    EXPECT_GT(entry->GetTimeUntil(), 0.0);
    EXPECT_TRUE(timer->actions.empty());
    EXPECT_EQ(timer->nextAction, nullptr);
    Step(600);
    EXPECT_EQ(fired.size(), 1u);
}

TEST_F(TimerTest, APauseShiftsEveryPendingCallbackByItsLength) {
    std::vector<Firing> unpaused;
    // 250 steps: five seconds.
    for (int pausedSteps : {0, 250}) {
        SCOPED_TRACE(pausedSteps);
        Restart();
        Record(1.0, "a");
        Record(2.0, "b");
        Step(10);
        timer->paused = true;
        double clock = timer->time;
        Step(pausedSteps);
        EXPECT_TRUE(fired.empty());
        EXPECT_EQ(timer->time, clock);
        timer->paused = false;
        Step(150);
        ASSERT_EQ(fired.size(), 2u);
        if (pausedSteps == 0) {
            unpaused = fired;
            continue;
        }
        for (size_t i = 0; i < fired.size(); ++i) {
            EXPECT_EQ(fired[i].label, unpaused[i].label);
            EXPECT_EQ(fired[i].step, unpaused[i].step + pausedSteps);
        }
    }
}

TEST_F(TimerTest, AThrowingCallbackFiresOnceAndTheNextEntryIsStillChosen) {
    int throws = 0;
    timer->Schedule(0.1, [&] {
        ++throws;
        throw std::runtime_error("turn end failed");
    });
    // Due in the same step: it would be passed over if the failed entry stayed chosen.
    Record(0.1, "after");
    Step(30);
    EXPECT_EQ(throws, 1);
    EXPECT_EQ(fired, (std::vector<Firing>{{"after", 6}}));
    EXPECT_TRUE(engine::Log::Contains("turn end failed", engine::LogLevel::Error));
    EXPECT_EQ(timer->nextAction, nullptr);
}

// Hundreds of hours in, a fixed step is still a fixed step.
TEST_F(TimerTest, TheClockKeepsItsStepsAfterHoursOfPlay) {
    timer->time = 1048576.0;  // about 291 hours
    Record(1.0, "a");
    Step(50);
    EXPECT_NEAR(timer->time, 1048577.0, 1e-6);
    Step(1);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_GE(fired[0].step, 50);
}

}  // namespace
