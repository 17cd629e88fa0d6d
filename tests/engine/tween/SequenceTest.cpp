/*
 * Checks how a sequence lays tweens, callbacks and pauses on one timeline, and who controls a
 * tween once it is nested. The tests build a sequence, move the fixture's time on by frames or
 * seconds, and then look at callback order, durations and active state. Additions have to be made
 * before the sequence starts; later ones are refused. Once nested, a tween lives and dies with its
 * outermost sequence, whether that ends by itself, is killed by target or loses a target object.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "tests/support/EngineTest.h"

using namespace engine;

class SequenceTest : public testing_support::EngineTest {
protected:
    // A tween whose setter does nothing, for tests where only the timing counts.
    TweenPtr Step(float seconds) {
        return Tweens::Float(0, 1, seconds, [](float) {});
    }
};

TEST_F(SequenceTest, PlacingItemsLaysOutTheTimeline) {
    std::string order;
    // The callbacks hold a reference to the string, so it has to outlive the sequence's last
    // callback.
    auto mark = [&](char c) { return [&order, c] { order += c; }; };
    SequencePtr s = Tweens::NewSequence();
    s->Append(Step(0.5f)->OnStart(mark('a')))        // 0 .. 0.5
        ->Join(Step(0.25f)->OnStart(mark('b')))      // 0 .. 0.25
        ->AppendCallback(mark('c'))                  // at 0.5
        ->Insert(1, Step(0.5f)->OnStart(mark('d')))  // 1 .. 1.5
        ->Prepend(Step(0.25f)->OnStart(mark('e')))   // all later by 0.25
        ->PrependInterval(0.25f)                     // and by 0.25 more
        ->AppendInterval(0.5f)
        ->InsertCallback(0.6f, mark('f'));
    // The inserted tween ends at 1.5, the two prepends shift that to 2, and the closing interval
    // makes 2.5. Starts are then e 0.25, a and b 0.5, c 1 and d 1.5; f stays at 0.6 as it was
    // inserted after the shift.
    EXPECT_FLOAT_EQ(s->Duration(), 2.5f);
    Seconds(0.45);
    EXPECT_EQ(order, "e");
    Seconds(0.1);
    EXPECT_EQ(order, "eab");
    // Time is now 0.65, past f at 0.6 but short of c at 1.
    Seconds(0.1);
    EXPECT_EQ(order, "eabf");
    Seconds(0.4);
    EXPECT_EQ(order, "eabfc");
    Seconds(0.5);
    EXPECT_EQ(order, "eabfcd");
    EXPECT_TRUE(s->IsActive());
    // Brings the time to 2.55, just beyond the end at 2.5.
    Seconds(1);
    EXPECT_FALSE(s->IsActive());
}

TEST_F(SequenceTest, NestedTweensBelongToTheSequence) {
    Object* o = Object::Create("o");
    TweenPtr inner = Tweens::Scale(o->transform, 2, 0.5f);
    SequencePtr s = Tweens::NewSequence()->Append(inner);
    Frames(1);
    // The nested tween is not counted beside its sequence.
    EXPECT_EQ(Tweens::ActiveCount(), 1);
    EXPECT_TRUE(Tweens::IsTweening(o->transform)) << "through the sequence";
    inner->Kill();
    inner->Pause();
    EXPECT_TRUE(inner->IsPlaying()) << "control of a nested tween goes through its sequence";
    s->Pause();
    EXPECT_FALSE(inner->IsPlaying());
    // Killing by the nested tween's target takes down the whole sequence, and that counts as one.
    EXPECT_EQ(Tweens::Kill(o->transform), 1);
    EXPECT_FALSE(s->IsActive());
    EXPECT_FALSE(inner->IsActive());
}

TEST_F(SequenceTest, ATweenKeptAfterItsSequenceIsGoneAnswersAsFinished) {
    // Run under the address sanitizer: the nested tween must not reach back into the freed sequence.
    Object* o = Object::Create("o");
    TweenPtr step = Tweens::Scale(o->transform, 2, 0.1f);
    // No pointer to the sequence is kept here, so once it has finished only the nested step is
    // left.
    Tweens::NewSequence()->Append(step);
    Frames(20);
    EXPECT_FALSE(step->IsActive());
    EXPECT_FALSE(step->IsPlaying());
    EXPECT_TRUE(step->IsComplete());
    step->Restart();
    step->Kill();
    Frames(1);
    EXPECT_FALSE(step->IsActive());
}

TEST_F(SequenceTest, ControlByTargetFindsTweensGivenATargetOrNestedAfterTheyWereMade) {
    Object* moved = Object::Create("moved");
    Object* nested = Object::Create("nested");
    Object* deep = Object::Create("deep");
    // Made without a target, so it can be found by one only after SetTarget below.
    TweenPtr retargeted = Step(1);
    TweenPtr waiting = Tweens::Scale(nested->transform, 2, 0.5f)->SetDelay(1);
    TweenPtr deepStep = Tweens::Scale(deep->transform, 2, 0.5f)->SetDelay(1);
    Frames(1);
    // Each joins its target or its sequence after the runner has looked over its list once.
    retargeted->SetTarget(TweenTarget::Of(moved->transform));
    SequencePtr outer =
        Tweens::NewSequence()->Append(waiting)->Append(Tweens::NewSequence()->Append(deepStep));
    // The first pass looks before any further frame has run and the second after one, so lookups
    // may not depend on the runner's next update.
    for (int frames : {0, 1}) {
        Frames(frames);
        EXPECT_TRUE(Tweens::IsTweening(moved->transform)) << frames;
        EXPECT_TRUE(Tweens::IsTweening(nested->transform)) << frames;
        EXPECT_TRUE(Tweens::IsTweening(deep->transform)) << frames;
    }
    EXPECT_EQ(Tweens::Kill(moved->transform), 1);
    // The tween sits two sequences deep, yet the kill reaches the outermost one and with it the
    // waiting tween checked below.
    EXPECT_EQ(Tweens::Kill(deep->transform), 1);
    EXPECT_FALSE(outer->IsActive());
    Frames(1);
    EXPECT_FALSE(Tweens::IsTweening(nested->transform));
}

TEST_F(SequenceTest, ASequenceDiesWithANestedTweensTarget) {
    Object* keep = Object::Create("keep");
    Object* gone = Object::Create("gone");
    int kills = 0;
    SequencePtr s = Tweens::NewSequence();
    s->Append(Tweens::Scale(keep->transform, 2, 0.5f))->Append(Tweens::Scale(gone->transform, 2, 0.5f));
    s->OnKill([&] { ++kills; });
    Frames(5);
    Object::Destroy(gone);
    Frames(2);
    // The kill callback must run once, although two nested tweens end together.
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(s->IsActive());
    EXPECT_FALSE(Tweens::IsTweening(keep->transform));
}

TEST_F(SequenceTest, WrongAdditionsAreRefusedWithAWarning) {
    SequencePtr s = Tweens::NewSequence();
    TweenPtr used = Step(1);
    s->Append(used);
    Tweens::NewSequence()->Append(used);  // already in a sequence
    s->Append(nullptr);
    s->Append(s);
    TweenPtr endless = Step(1)->SetLoops(-1);
    s->Append(endless);
    EXPECT_FLOAT_EQ(endless->Duration(), 1) << "an endless tween plays once inside a sequence";
    Frames(1);
    s->Append(Step(1));  // after it started
    // Only the first step and the endless one count, 1 + 1 = 2; the null, the sequence itself and
    // the late step add nothing.
    EXPECT_FLOAT_EQ(s->Duration(), 2);
    EXPECT_TRUE(Log::Contains("sequence", LogLevel::Warning));
}

TEST_F(SequenceTest, RestartAndGotoReplayTheCallbacks) {
    int calls = 0;
    SequencePtr s = Tweens::NewSequence()->AppendCallback([&] { ++calls; })->AppendInterval(0.5f);
    // Without this the sequence would be killed on completion and could not be restarted below.
    s->SetAutoKill(false);
    s->InsertCallback(0.25f, [&] { ++calls; });
    Seconds(1);
    EXPECT_EQ(calls, 2);
    s->Restart();
    Frames(1);
    // One frame after the restart only the callback at 0 has run again; the jump to 0.4 below
    // passes the one at 0.25.
    EXPECT_EQ(calls, 3);
    s->Goto(0.4f, true);
    EXPECT_EQ(calls, 4);
}
