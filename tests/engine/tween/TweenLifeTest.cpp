// Queries, safety of callbacks that make and kill tweens, targets that die, and handles to dead tweens.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "tests/support/EngineTest.h"

using namespace engine;

class TweenLifeTest : public testing_support::EngineTest {};

TEST_F(TweenLifeTest, DurationAndElapsedCountLoopsButNotTheDelay) {
    TweenPtr t = Tweens::Float(0, 1, 1, [](float) {})->SetLoops(3)->SetDelay(0.5f);
    EXPECT_FLOAT_EQ(t->Duration(), 3);
    EXPECT_FLOAT_EQ(t->Duration(false), 1);
    Seconds(2);
    EXPECT_NEAR(t->Elapsed(), 1.5f, 1e-4);
    EXPECT_NEAR(t->Elapsed(false), 0.5f, 1e-4);
    EXPECT_EQ(t->CompletedLoops(), 1);
    // What a caller waiting on it has left.
    EXPECT_NEAR(t->Duration() - t->Elapsed(), 1.5f, 1e-4);
    EXPECT_TRUE(std::isinf(Tweens::Float(0, 1, 1, [](float) {})->SetLoops(-1)->Duration()));
}

TEST_F(TweenLifeTest, CallbacksComeInOrderAndStepCompleteFollowsEveryLoop) {
    std::string calls;
    Tweens::Float(0, 1, 0.25f, [](float) {})
        ->SetLoops(2)
        ->OnStart([&] { calls += "S"; })
        ->OnStepComplete([&] { calls += "L"; })
        ->OnComplete([&] { calls += "C"; })
        ->OnKill([&] { calls += "K"; });
    Seconds(1);
    EXPECT_EQ(calls, "SLLCK");
}

TEST_F(TweenLifeTest, CallbacksMayMakeAndKillTweensWhileTheyRun) {
    Object* o = Object::Create("o");
    int follow = 0;
    TweenPtr self;
    self = Tweens::Scale(o->transform, 2, 0.1f)->OnComplete([&] {
        self->Kill();       // itself, inside its own completion
        Tweens::KillAll();  // everything else too
        Tweens::Float(0, 1, 0.1f, [&](float) { ++follow; })->OnUpdate([] { Tweens::Kill(nullptr); });
    });
    TweenPtr other = Tweens::Float(0, 1, 5, [](float) {});
    Frames(6);
    EXPECT_FALSE(self->IsActive());
    EXPECT_FALSE(other->IsActive());
    EXPECT_EQ(follow, 0) << "a tween made in the animation phase starts in the next one";
    EXPECT_EQ(Tweens::ActiveCount(), 1);
    Frames(1);
    EXPECT_EQ(follow, 1);
    Seconds(1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenLifeTest, AThrowingCallbackIsLoggedAndTheFrameGoesOn) {
    float value = 0;
    Tweens::Float(0, 1, 0.1f, [](float) {})->OnUpdate([] { throw std::runtime_error("bad step"); });
    Tweens::Float(0, 1, 0.1f, [&](float v) { value = v; });
    Frames(10);
    EXPECT_TRUE(Log::Contains("bad step", LogLevel::Error));
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenLifeTest, HandlesToDeadTweensAreSafeAndAnswerAsFinished) {
    Object* o = Object::Create("o");
    TweenPtr t = Tweens::Scale(o->transform, 2, 1);
    Frames(3);
    t->Kill();
    Frames(1);
    t->Play();
    t->Restart();
    t->Goto(0.9f, true);
    t->Complete();
    t->Kill(true);
    Frames(3);
    EXPECT_FALSE(t->IsActive());
    EXPECT_FALSE(t->IsPlaying());
    EXPECT_TRUE(t->IsComplete());
    EXPECT_LT(o->transform.localScale().x, 1.2f) << "nothing moved it after its kill";
}

TEST_F(TweenLifeTest, NoSetterRunsOnADestroyedTargetEvenWhenPausedOrControlled) {
    // Run under the address sanitizer: a setter on the freed transform would be reported.
    int kills = 0;
    Object* o = Object::Create("o");
    TweenPtr paused = Tweens::Scale(o->transform, 2, 1)->OnKill([&] { ++kills; });
    paused->Pause();
    TweenPtr delayed = Tweens::Move(o->transform, {5, 0, 0}, 1)->SetDelay(1)->OnKill([&] { ++kills; });
    Object::Destroy(o);
    Frames(1);
    delayed->Complete();
    paused->Goto(0.5f);
    Frames(1);
    EXPECT_EQ(kills, 2);
    EXPECT_FALSE(Tweens::IsTweening(static_cast<const void*>(paused->target().key)));
}

TEST_F(TweenLifeTest, NonLoopingAutoKillOffKeepsTheTweenCompleteUntilRestarted) {
    float value = 0;
    TweenPtr t =
        Tweens::Float(0, 1, 0.25f, [&](float v) { value = v; })->SetAutoKill(false)->SetEase(Ease::Linear);
    Seconds(0.5);
    EXPECT_TRUE(t->IsActive());
    EXPECT_TRUE(t->IsComplete());
    EXPECT_FALSE(t->IsPlaying());
    t->Restart();
    EXPECT_FLOAT_EQ(value, 0);
    Frames(15);
    EXPECT_NEAR(value, 1, 1e-4);
}

TEST_F(TweenLifeTest, ACallbackMayReplaceItselfOnItsOwnTween) {
    float value = 0;
    std::vector<std::string> calls;
    TweenPtr tween = Tweens::Float(0, 1, 0.1f, [&](float v) { value = v; })->SetLoops(3);
    // The replacement captures enough to live on the heap, so running the old one after it was
    // overwritten would read freed memory.
    std::vector<int> ballast(64, 7);
    tween->OnStepComplete([&, ballast] {
        tween->OnStepComplete([&, ballast] { calls.push_back("second " + std::to_string(ballast[0])); });
        // Still inside the replaced callback: its own captures must be alive.
        calls.push_back("first " + std::to_string(ballast.size()));
    });
    Frames(30);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 64", "second 7", "second 7"}));
}
