// State machines: playing states, transitions on triggers, booleans and exit times, speed and events.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/animator/AnimatedProperties.h"
#include "engine/animator/Animator.h"
#include "engine/core/Object.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

// A component with one animatable number, "Dial/value".
struct Dial : Component {
    // Outside the 0 to 10 that Ramp writes, so a dial that was never animated can be told from one
    // at the start of its clip.
    float value = -1;
    // Registered with itself as owner, so the accessors that capture this are tied to the
    // component's life.
    void Awake() override {
        AnimatedProperties::On(*gameObject())
            .Add<float>(
                "Dial/value", *this, [this] { return value; }, [this](float v) { value = v; });
    }
};

// value goes from 0 to 10 over the clip.
std::shared_ptr<AnimationClip> Ramp(const std::string& name, float length, bool loop = false) {
    // The dial reads ten times the normalized time whatever the length, which lets the tests check
    // either from the other.
    auto clip = std::make_shared<AnimationClip>(name, length, loop);
    clip->AddTrack<float>("", "Dial/value", Curve<float>{{0, 0}, {length, 10}});
    return clip;
}

class AnimatorTest : public testing_support::EngineTest {
protected:
    AnimatorTest() {
        Object* o = Object::Create("enemy");
        dial = o->AddComponent<Dial>();
        animator = o->AddComponent<Animator>();
    }
    Dial* dial;
    Animator* animator;

    std::string State() { return animator->GetCurrentAnimatorStateInfo(0).name; }
    // Keeps growing past 1 once a clip that does not loop has ended.
    float Normalized() { return animator->GetCurrentAnimatorStateInfo(0).normalizedTime; }
};

TEST_F(AnimatorTest, PlayingAStateAtANormalizedTimeStartsItThere) {
    auto controller = std::make_shared<AnimatorController>();
    // A state may have no clip. Being added first, it is also the one the animator starts in.
    controller->AddState("Idle", nullptr);
    controller->AddState("Fade", Ramp("Fade", 2));
    animator->SetController(controller);
    EXPECT_EQ(State(), "Idle");

    animator->Play("Fade", 0, 0.4f);
    EXPECT_EQ(State(), "Fade");
    EXPECT_FLOAT_EQ(Normalized(), 0.4f);
    EXPECT_FLOAT_EQ(dial->value, 4);  // the pose is written at once
    // Thirty frames are half a second, a quarter of this two-second clip: 0.4 + 0.25 = 0.65.
    Frames(30);
    EXPECT_NEAR(Normalized(), 0.65f, 1e-4f);
    EXPECT_NEAR(dial->value, 6.5f, 1e-3f);

    // Past its end a clip that does not loop holds its last pose.
    Seconds(1);
    // Another second brings the time to about 1.15 while the dial stays at 10: the time runs on,
    // only the pose is held.
    EXPECT_GT(Normalized(), 1);
    EXPECT_FLOAT_EQ(dial->value, 10);

    // Without a time, Play starts the state from its beginning, even when it is already the
    // current one.
    animator->Play("Fade");
    EXPECT_FLOAT_EQ(dial->value, 0);
    // Neither an unknown state nor a layer other than 0 changes what is playing; each leaves a
    // warning.
    animator->Play("Missing");
    animator->Play("Idle", 1);
    EXPECT_EQ(State(), "Fade");
    EXPECT_TRUE(Log::Contains("Animator on enemy has no state Missing", LogLevel::Warning));
    EXPECT_TRUE(Log::Contains("Animator on enemy has only layer 0", LogLevel::Warning));
}

TEST_F(AnimatorTest, AnEventCallsItsHandlerOncePerPassOfTheClip) {
    struct Case {
        const char* name;
        bool loop;
        float eventTime;
        int calls;
    };
    // A clip of 1 s played for 3.25 s.
    const Case cases[] = {
        {"looping, mid-clip", true, 0.5f, 3}, {"looping, at the start", true, 0, 4},
        {"looping, at the end", true, 1, 3},  {"once, mid-clip", false, 0.5f, 1},
        {"once, at the end", false, 1, 1},    {"once, past the end", false, 5, 1},
    };
    // In 3.25 s a looping clip passes 0.5, 1.5 and 2.5 (three calls), its start at 0, 1, 2 and 3
    // (four), and its end at 1, 2 and 3 (three). An event at 5 on a one-second clip is still
    // called once, although 5 s are never reached.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto clip = std::make_shared<AnimationClip>("Pulse", 1, c.loop);
        clip->AddEvent(c.eventTime, "OnPulse");
        auto controller = std::make_shared<AnimatorController>();
        controller->AddState("Pulse", clip);
        auto* pulse = Object::Create(c.name)->AddComponent<Animator>();
        pulse->SetController(controller);
        int calls = 0;
        pulse->AddEventHandler("OnPulse", [&] { ++calls; });
        Seconds(3.25);
        EXPECT_EQ(calls, c.calls);
        // The handler refers to this round's calls, so the animator has to go before the counter
        // leaves scope.
        Object::Destroy(pulse->gameObject());
        Frames(1);
    }
}

TEST_F(AnimatorTest, EventHandlersAreIsolatedAndTiedToTheirOwners) {
    auto clip = std::make_shared<AnimationClip>("Show", 1);
    clip->AddEvent(0.5f, "PlaySound");
    clip->AddEvent(0.6f, "Nobody");
    clip->AddEvent(0.7f, "FinishUpgradeAnimation");
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Show", clip);
    animator->SetController(controller);
    std::vector<std::string> heard;
    // Registered before the handler that records, so hearing "PlaySound" shows that an exception
    // does not keep later handlers from their call.
    animator->AddEventHandler("PlaySound",
                              [](const AnimationEvent&) { throw std::runtime_error("no sound"); });
    animator->AddEventHandler("PlaySound", [&](const AnimationEvent& e) { heard.push_back(e.functionName); });
    Object* page = Object::Create("page");
    // The last argument ties the handler to the page's component. The page is destroyed before the
    // event at 0.7 is due, so "finish" must not be heard.
    animator->AddEventHandler(
        "FinishUpgradeAnimation", [&] { heard.push_back("finish"); }, page->AddComponent<Dial>());
    Object::Destroy(page);
    Seconds(1);
    EXPECT_EQ(heard, std::vector<std::string>{"PlaySound"});
    EXPECT_TRUE(Log::Contains("Exception in animation event PlaySound: no sound", LogLevel::Error));
    EXPECT_EQ(Log::Count("Animation event Nobody on enemy has no handler"), 1);
}

// Walks one controller through its kinds of transition: by trigger, by boolean, by exit time,
// without a condition and from any state. Each part starts from the state the one before it left,
// so the order of the steps matters.
TEST_F(AnimatorTest, ATriggerMovesTheStateMachineToItsNextState) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddTrigger("attack");
    controller->AddTrigger("hit");
    controller->AddBool("ready");
    AnimatorState& idle = controller->AddState("Idle", Ramp("Idle", 1, true));
    idle.AddTransition("Attack").WhenTrigger("attack");
    idle.AddTransition("Ready").WhenBool("ready", true);
    // An exit time of 1 is the end of the clip, here half a second after Attack begins.
    controller->AddState("Attack", Ramp("Attack", 0.5f)).AddTransition("Idle").AfterExitTime(1);
    controller->AddState("Ready", Ramp("Ready", 1, true)).AddTransition("Idle").WhenBool("ready", false);
    // With no condition given, Hit leaves when its quarter of a second has run out.
    controller->AddState("Hit", Ramp("Hit", 0.25f)).AddTransition("Idle");
    controller->AddAnyStateTransition("Hit").WhenTrigger("hit");
    animator->SetController(controller);
    Frames(10);
    EXPECT_EQ(State(), "Idle");

    animator->SetTrigger("attack");
    Frames(1);
    EXPECT_EQ(State(), "Attack");
    // With the frame's length at a sixtieth of a second, five frames are about 0.08 s, or 0.17 of
    // the half-second clip; an Attack restarted each frame would stay below 0.1.
    Frames(5);
    EXPECT_EQ(State(), "Attack");  // the trigger was used up: no restart
    EXPECT_GT(Normalized(), 0.1f);
    Seconds(0.5);
    EXPECT_EQ(State(), "Idle");  // after its exit time

    animator->SetBool("ready", true);
    Frames(1);
    EXPECT_EQ(State(), "Ready");
    EXPECT_TRUE(animator->GetBool("ready"));
    animator->SetTrigger("hit");
    Frames(1);
    EXPECT_EQ(State(), "Hit");  // from any state
    Seconds(0.3);
    EXPECT_EQ(State(), "Ready");  // Hit ran out to Idle, which saw "ready" still set
    // A trigger that no transition of the playing state tests waits until one does.
    animator->SetTrigger("attack");
    Frames(1);
    EXPECT_EQ(State(), "Ready");
    animator->SetBool("ready", false);
    // Two changes are needed: Ready goes to Idle on the cleared boolean, then Idle goes to Attack
    // on the trigger that has been waiting.
    Frames(2);
    EXPECT_EQ(State(), "Attack");
    Seconds(0.6);
    EXPECT_EQ(State(), "Idle");
    // Set and reset before a frame passes, so no transition gets to see it.
    animator->SetTrigger("attack");
    animator->ResetTrigger("attack");
    Frames(1);
    EXPECT_EQ(State(), "Idle");

    // Wrong names and wrong kinds are answered with a warning: "jump" was never added, and
    // "attack" is a trigger, not a boolean.
    animator->SetTrigger("jump");
    animator->SetBool("attack", true);
    EXPECT_TRUE(Log::Contains("Animator on enemy has no parameter jump", LogLevel::Warning));
    EXPECT_TRUE(Log::Contains("Animator parameter attack on enemy is not a boolean", LogLevel::Warning));
}

TEST_F(AnimatorTest, SpeedScalesPlayAndZeroHoldsThePose) {
    auto controller = std::make_shared<AnimatorController>();
    // The state's own speed; the animator's speed set further down multiplies it. At 2, half a
    // second covers one second of the two-second clip, which puts the dial at 5.
    controller->AddState("Ramp", Ramp("Ramp", 2, true)).speed = 2;
    animator->SetController(controller);
    Frames(30);  // 0.5 s at twice the speed
    EXPECT_NEAR(dial->value, 5, 1e-3f);
    animator->speed = 0;
    Frames(30);
    EXPECT_NEAR(dial->value, 5, 1e-3f);
    // 0.5 times the state's 2 is normal speed: half a second adds a quarter of the clip, from 5 to
    // 7.5.
    animator->speed = 0.5f;
    Frames(30);
    EXPECT_NEAR(dial->value, 7.5f, 1e-3f);
}

TEST_F(AnimatorTest, AHandlerThatChangesStateEndsTheOldPass) {
    auto clip = Ramp("Intro", 1);
    clip->AddEvent(0.2f, "OnComplete");
    // Due at the same moment as OnComplete but added after it, so it is still outstanding when
    // that handler changes the state.
    clip->AddEvent(0.2f, "StartMusic");
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Intro", clip);
    controller->AddState("Done", nullptr);
    animator->SetController(controller);
    int music = 0;
    // Leaves Intro from within its own event; the events Intro still had due are dropped, so the
    // music counter stays at 0.
    animator->AddEventHandler("OnComplete", [&] { animator->Play("Done"); });
    animator->AddEventHandler("StartMusic", [&] { ++music; });
    Seconds(1);
    EXPECT_EQ(State(), "Done");
    EXPECT_EQ(music, 0);
}

}  // namespace
