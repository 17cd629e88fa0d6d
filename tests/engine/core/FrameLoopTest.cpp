// The frame order, fixed steps and routines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

// One list for every Recorder, so the events of all of them stand in the order they happened. It
// outlives a single test, which is why the fixture's constructor clears it.
std::vector<std::string> trace;

// Lifecycle calls are written to the trace, while the calls repeated in each frame are only
// counted. That keeps trace.back() equal to the latest lifecycle event however many frames have
// run.
struct Recorder : Component {
    std::string tag;
    int fixedSteps = 0;
    int updates = 0;
    void Awake() override { trace.push_back(tag + ".Awake"); }
    void OnEnable() override { trace.push_back(tag + ".OnEnable"); }
    void Start() override { trace.push_back(tag + ".Start"); }
    void FixedUpdate() override { ++fixedSteps; }
    void Update() override { ++updates; }
    void OnDisable() override { trace.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { trace.push_back(tag + ".OnDestroy"); }
};

struct Waiter : Component {
    long resumedFrame = -1;
    bool finished = false;
    Routine WaitThenMark(float seconds) {
        co_await WaitForSeconds(seconds);
        resumedFrame = Time::frameCount();
        finished = true;
    }
    // The tick is counted before the wait, so the part run by StartRoutine itself already gives 1
    // and each later resume adds one more.
    Routine Forever(int* ticks) {
        for (;;) {
            ++*ticks;
            co_await NextFrame();
        }
    }
};

class FrameLoopTest : public testing_support::EngineTest {
protected:
    FrameLoopTest() { trace.clear(); }
};

TEST_F(FrameLoopTest, OneSecondAtSixtyFramesHoldsFiftyFixedSteps) {
    auto* r = Object::Create("r")->AddComponent<Recorder>();
    Frames(60);
    // Sixty frames of 1/60 s make 1 s, and fixed steps of 0.02 s fit into it 50 times.
    EXPECT_EQ(r->fixedSteps, 50);
    EXPECT_EQ(r->updates, 60);
    EXPECT_NEAR(engine().time(), 1.0, 1e-9);
}

TEST_F(FrameLoopTest, LongStallIsCappedInsteadOfSpiralling) {
    auto* r = Object::Create("r")->AddComponent<Recorder>();
    engine().Frame(5.0);
    // The steps are limited by the capped frame time, while the real clock below still advances by
    // the full 5 s. The extra 1 leaves room for a step lost to truncation in the division.
    EXPECT_LE(r->fixedSteps, static_cast<int>(Engine::kMaxFrameDelta / 0.02) + 1);
    EXPECT_NEAR(engine().realtimeSinceStartup(), 5.0, 1e-9);
}

TEST_F(FrameLoopTest, LifecycleRunsAwakeEnableStartInOrder) {
    auto* o = Object::Create("o");
    // The tag is set only after AddComponent has returned, so Awake and OnEnable were traced with
    // an empty tag. Start comes later and is traced as "a.Start".
    o->AddComponent<Recorder>()->tag = "a";
    // Awake and OnEnable come at once with the component; Start waits for the frame.
    EXPECT_EQ(trace, (std::vector<std::string>{".Awake", ".OnEnable"}));
    Frames(1);
    EXPECT_EQ(trace.back(), "a.Start");
    o->SetActive(false);
    EXPECT_EQ(trace.back(), "a.OnDisable");
    Object::Destroy(o);
    Frames(1);
    EXPECT_EQ(trace.back(), "a.OnDestroy");
}

TEST_F(FrameLoopTest, RoutineWaitingResumesOnTheExpectedFrame) {
    auto* w = Object::Create("w")->AddComponent<Waiter>();
    Frames(1);
    long started = engine().frameCount();
    w->StartRoutine(w->WaitThenMark(0.15f));
    Frames(20);
    // 0.15 s is nine frames of 1/60 s.
    EXPECT_EQ(w->resumedFrame, started + 9);
}

TEST_F(FrameLoopTest, TimedWaitFollowsTimeScale) {
    auto* w = Object::Create("w")->AddComponent<Waiter>();
    engine().SetTimeScale(0.5);
    w->StartRoutine(w->WaitThenMark(0.5f));
    // At half speed 0.9 s of frames gives 0.45 s of game time, short of the 0.5 s wait; another
    // 0.2 s brings it to 0.55 s.
    Seconds(0.9);
    EXPECT_FALSE(w->finished);
    Seconds(0.2);
    EXPECT_TRUE(w->finished);
}

TEST_F(FrameLoopTest, EndOfFrameRoutinesRunAfterLayout) {
    std::vector<std::string> order;
    engine().AddHook(FramePhase::Layout, [&] { order.push_back("layout"); });
    engine().AddHook(FramePhase::Render, [&] { order.push_back("render"); });
    struct EndWaiter : Component {
        std::vector<std::string>* order;
        Routine Run() {
            co_await EndOfFrame();
            order->push_back("end of frame");
        }
        void Update() override { order->push_back("update"); }
    };
    auto* c = Object::Create("e")->AddComponent<EndWaiter>();
    // Must be set before the routine and the first Update run, since both write through this
    // pointer.
    c->order = &order;
    c->StartRoutine(c->Run());
    Frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"update", "layout", "render", "end of frame"}));
}

TEST_F(FrameLoopTest, AHookMayAddHooksWhileItRuns) {
    // As when a service is made on first use inside another's hook; run under the address sanitizer.
    struct {
        int added = 0;
        bool finished = false;
    } seen;
    // Small enough to live inside its std::function, which a growing list of hooks would move.
    engine().AddHook(FramePhase::Animation, [this, &seen] {
        for (int i = 0; i < 8; ++i) engine().AddHook(FramePhase::Animation, [&seen] { ++seen.added; });
        seen.finished = true;
    });
    Frames(1);
    EXPECT_TRUE(seen.finished);
    // The hooks added during the Animation phase ran in that same phase, because only one frame
    // has passed.
    EXPECT_EQ(seen.added, 8);
}

TEST_F(FrameLoopTest, RoutineDiesWithItsOwner) {
    auto* w = Object::Create("w")->AddComponent<Waiter>();
    int ticks = 0;
    w->StartRoutine(w->Forever(&ticks));
    Frames(3);
    // One tick from StartRoutine and one from each of the three frames.
    EXPECT_EQ(ticks, 4);
    Object::Destroy(w->gameObject());
    Frames(3);
    EXPECT_EQ(ticks, 5);  // the destroy's frame still resumed it before the end of that frame
    EXPECT_EQ(engine().liveRoutineCount(), 0);
}

TEST_F(FrameLoopTest, RoutineStopsWhenItsOwnerIsDisabled) {
    auto* w = Object::Create("w")->AddComponent<Waiter>();
    int ticks = 0;
    w->StartRoutine(w->Forever(&ticks));
    w->SetEnabled(false);
    Frames(3);
    // Only the tick from StartRoutine: disabling the component ended the routine before a frame
    // could resume it.
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(engine().liveRoutineCount(), 0);
}

TEST_F(FrameLoopTest, ExceptionInOneUpdateIsLoggedAndOthersStillRun) {
    struct Thrower : Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    auto* before = Object::Create("before")->AddComponent<Recorder>();
    Object::Create("thrower")->AddComponent<Thrower>();
    auto* after = Object::Create("after")->AddComponent<Recorder>();
    Frames(2);
    EXPECT_EQ(before->updates, 2);
    EXPECT_EQ(after->updates, 2);
    // Once for each of the two frames: a component that throws is not switched off, and its Update
    // is called again in the next frame.
    EXPECT_EQ(Log::Count("boom"), 2);
    EXPECT_TRUE(Log::Contains("thrower", LogLevel::Error));
}

TEST_F(FrameLoopTest, ExceptionInARoutineEndsOnlyThatRoutine) {
    struct Bad : Component {
        Routine Run() {
            // The wait moves the throw out of StartRoutine and into a resume made by the frame
            // loop, which has to catch it and drop the routine.
            co_await NextFrame();
            throw std::runtime_error("routine failed");
        }
    };
    auto* b = Object::Create("b")->AddComponent<Bad>();
    b->StartRoutine(b->Run());
    Frames(3);
    EXPECT_TRUE(Log::Contains("routine failed", LogLevel::Error));
    EXPECT_EQ(engine().liveRoutineCount(), 0);
}

}  // namespace
