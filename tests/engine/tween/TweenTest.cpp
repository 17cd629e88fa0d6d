#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

// What a case's animation did so far.
struct Played {
    Object* obj = nullptr;
    TweenPtr tween;
    float value = 0;
    int completed = 0;
    int killed = 0;

    // Counts the completion and kill notifications of `t` and keeps it as the case's tween.
    TweenPtr Watch(TweenPtr t) {
        tween = t;
        return t->OnComplete([this] { ++completed; })->OnKill([this] { ++killed; });
    }
    std::function<void(float)> Store() {
        return [this](float v) { value = v; };
    }
};

// After `frames` more frames the probe reads `value` (and the notifications their counts, unless -1);
// then `then` runs, if given.
struct Check {
    int frames;
    float value;
    int completed = -1;
    int killed = -1;
    std::function<void(Played&)> then = nullptr;
};

struct Case {
    const char* name;
    std::function<void(Played&)> start;
    std::function<float(Played&)> probe;
    std::vector<Check> checks;
};

float ScaleX(Played& r) {
    return r.obj->transform.localScale().x;
}
float PositionX(Played& r) {
    return r.obj->transform.position().x;
}
float RotationZ(Played& r) {
    return r.obj->transform.localEulerAngles().z;
}
float Value(Played& r) {
    return r.value;
}

TweenPtr LinearFloat(Played& r, float from, float to, float seconds) {
    return Tweens::Float(from, to, seconds, r.Store())->SetEase(Ease::Linear);
}

const Case kCases[] = {
    {"a 2-loop ping-pong scale of 0.25 s per way peaks at 0.25 s and ends at 0.5 s",
     [](Played& r) {
         r.Watch(Tweens::Scale(r.obj->transform, {2, 2, 1}, 0.25f)->SetLoops(2, LoopType::Yoyo));
     },
     ScaleX,
     // On the way back the out-quad curve plays in reverse: 1 + (1 - (1 - 1/15)^2).
     {{15, 2, 0, 0}, {14, 1.128889f, 0, 0}, {1, 1, 1, 1}}},
    {"kill notifies but does not complete",
     [](Played& r) { r.Watch(LinearFloat(r, 0, 1, 1)); },
     Value,
     {{30, 0.5f, 0, 0, [](Played& r) { r.tween->Kill(); }}, {0, 0.5f, 0, 1}, {30, 0.5f, 0, 1}}},
    {"kill with completion jumps to the end first",
     [](Played& r) { r.Watch(Tweens::Scale(r.obj->transform, 3, 1)); },
     ScaleX,
     {{10, 1 + 2 * (1 - 25.0f / 36), 0, 0, [](Played& r) { Tweens::Kill(r.obj->transform, true); }},
      {0, 3, 1, 1}}},
    {"complete by target jumps to the end of an endless tween's loop",
     [](Played& r) {
         r.Watch(LinearFloat(r, 0, 1, 1)->SetLoops(-1)->SetTarget(TweenTarget::Of(r.obj->transform)));
     },
     Value,
     {{90, 0.5f, 0, 0, [](Played& r) { Tweens::Complete(&r.obj->transform); }}, {0, 1, 1, 1}}},
    {"pause-all freezes and play-all resumes",
     [](Played& r) { r.Watch(LinearFloat(r, 0, 1, 1)); },
     Value,
     {{30, 0.5f, 0, 0, [](Played&) { Tweens::PauseAll(); }},
      {30, 0.5f, 0, 0, [](Played&) { Tweens::PlayAll(); }},
      {30, 1, 1, 1}}},
    {"the delay of an endless ping-pong applies once",
     [](Played& r) { LinearFloat(r, 0, 1, 0.5f)->SetDelay(0.5f)->SetLoops(-1, LoopType::Yoyo); },
     Value,
     {{30, 0}, {15, 0.5f}, {15, 1}, {30, 0}, {15, 0.5f}, {15, 1}}},
    {"two additive (blendable) moves add up",
     [](Played& r) {
         r.obj->transform.SetPosition({5, 0, 0});
         Tweens::BlendableMoveBy(r.obj->transform, {100, 0, 0}, 0.5f)->SetEase(Ease::Linear);
         Tweens::BlendableMoveBy(r.obj->transform, {30, 0, 0}, 1)->SetEase(Ease::Linear);
     },
     PositionX,
     {{30, 5 + 100 + 15}, {30, 135}}},
    {"is-tweening counts paused tweens",
     [](Played& r) {
         Tweens::Scale(r.obj->transform, 2, 1);
         EXPECT_EQ(Tweens::Pause(&r.obj->transform), 1);
     },
     [](Played& r) { return Tweens::IsTweening(r.obj->transform) ? 1.0f : 0.0f; },
     {{5, 1, -1, -1, [](Played& r) { EXPECT_EQ(Tweens::Kill(r.obj->transform), 1); }}, {0, 0}}},
    {"a tween on a destroyed target dies and notifies",
     [](Played& r) { r.Watch(Tweens::Scale(r.obj->transform, 2, 1)); },
     [](Played&) { return static_cast<float>(Tweens::ActiveCount()); },
     // The object goes at the end of the frame it is destroyed in; the tween notices in the next one.
     {{5, 1, 0, 0, [](Played& r) { Object::Destroy(r.obj); }}, {1, 1, 0, 0}, {1, 0, 0, 1}}},
    {"Goto jumps and plays on; without play it holds there",
     [](Played& r) { r.Watch(LinearFloat(r, 0, 1, 1))->Goto(0.5f, true); },
     Value,
     {{0, 0.5f}, {15, 0.75f, 0, 0, [](Played& r) { r.tween->Goto(0.25f); }}, {0, 0.25f}, {30, 0.25f, 0, 0}}},
    {"a relative end counts from the value when the tween starts, not when it is made",
     [](Played& r) {
         Tweens::LocalMove(r.obj->transform, {10, 0, 0}, 1)->SetRelative()->SetEase(Ease::Linear);
         r.obj->transform.SetLocalPosition({20, 0, 0});
     },
     PositionX,
     {{30, 25}, {30, 30}}},
    {"incremental loops carry on from where the last ended",
     [](Played& r) { r.Watch(LinearFloat(r, 0, 1, 0.5f)->SetLoops(3, LoopType::Incremental)); },
     Value,
     {{45, 1.5f, 0, 0}, {45, 3, 1, 1}}},
    {"restart by target goes back to the start and waits out the delay again",
     [](Played& r) {
         Tweens::LocalMove(r.obj->transform, {10, 0, 0}, 1)->SetDelay(0.5f)->SetEase(Ease::Linear);
     },
     PositionX,
     {{60, 5, -1, -1, [](Played& r) { EXPECT_EQ(Tweens::Restart(&r.obj->transform), 1); }},
      {0, 0},
      {30, 0},
      {30, 5}}},
    {"rotation past a full turn",
     [](Played& r) {
         Tweens::Rotate(r.obj->transform, {0, 0, 450}, 1, RotateMode::FastBeyond360)->SetEase(Ease::Linear);
     },
     RotationZ,
     {{30, 225}, {30, 450}}},
    {"a fast rotation takes the short way",
     [](Played& r) {
         Tweens::Rotate(r.obj->transform, {0, 0, 350}, 1)->SetEase(Ease::Linear);
     },
     RotationZ,
     {{30, -5}, {30, -10}}},
    {"a sequence's leading interval holds its callback until it is over",
     [](Played& r) {
         r.Watch(Tweens::NewSequence()->PrependInterval(0.5f)->AppendCallback([&r] { ++r.value; }));
     },
     Value,
     {{29, 0, 0, 0}, {1, 1, 1, 1}, {30, 1, 1, 1}}},
    {"steps of a sequence on one property chain",
     [](Played& r) {
         r.Watch(Tweens::NewSequence()
                     ->Append(Tweens::Scale(r.obj->transform, 2, 0.5f)->SetEase(Ease::Linear))
                     ->Append(Tweens::Scale(r.obj->transform, 0.5f, 0.5f)->SetEase(Ease::Linear)));
     },
     ScaleX,
     {{30, 2}, {15, 1.25f}, {15, 0.5f, 1, 1}}},
    {"a sequence's easing spans the whole sequence",
     [](Played& r) {
         Tweens::NewSequence()
             ->Append(LinearFloat(r, 0, 1, 0.5f))
             ->Append(LinearFloat(r, 1, 2, 0.5f))
             ->SetEase(Ease::InQuad);
     },
     Value,
     // Half the time in: in-quad puts the sequence a quarter in, half-way through its first step.
     {{30, 0.5f}, {30, 2}}},
    {"a ping-pong sequence plays its steps backwards",
     [](Played& r) {
         r.Watch(Tweens::NewSequence()
                     ->Append(Tweens::LocalMove(r.obj->transform, {10, 0, 0}, 0.5f)->SetEase(Ease::Linear))
                     ->SetLoops(2, LoopType::Yoyo));
     },
     PositionX,
     {{30, 10}, {15, 5}, {15, 0, 1, 1}}},
    {"each loop of a restarting sequence begins from the first step's start",
     [](Played& r) {
         Tweens::NewSequence()
             ->Append(Tweens::LocalMove(r.obj->transform, {10, 0, 0}, 0.5f)->SetEase(Ease::Linear))
             ->Append(Tweens::LocalMove(r.obj->transform, {20, 0, 0}, 0.5f)->SetEase(Ease::Linear))
             ->SetLoops(2);
     },
     PositionX,
     {{30, 10}, {45, 5}, {45, 20}}},
};

class TweenTest : public testing_support::EngineTest {};

}  // namespace

TEST_F(TweenTest, ValueAnimationCases) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Tweens::KillAll();
        Played r;
        r.obj = Object::Create(c.name);
        Handle<Object> obj(r.obj);
        c.start(r);
        int frame = 0;
        for (const Check& check : c.checks) {
            Frames(check.frames);
            frame += check.frames;
            SCOPED_TRACE("after frame " + std::to_string(frame));
            EXPECT_NEAR(c.probe(r), check.value, 1e-3);
            if (check.completed >= 0) {
                EXPECT_EQ(r.completed, check.completed);
            }
            if (check.killed >= 0) {
                EXPECT_EQ(r.killed, check.killed);
            }
            if (check.then) check.then(r);
        }
        Tweens::KillAll();
        if (obj) Object::Destroy(obj.Get());
        Frames(1);
    }
}
