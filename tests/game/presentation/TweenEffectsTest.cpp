// Tween effects: pops joining the caller's action tree and skipped while their object is animated,
// mirrored dialog pops, jitters, pulses and fades.
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "tests/game/presentation/PresentationFixture.h"

using engine::Object;
using engine::Tweens;
using engine::Vec3;

namespace {

// Runs the effects on real frames and samples scale or alpha while they play, checking peak,
// duration and resting state. An effect given a root action adds its step to that tree; given null
// it registers a root of its own with the animation manager. Jitters and the current pulse are
// kept in static state of the effects manager, so their tests check that state along with the
// transforms. Times are compared with a tolerance of a few sixtieths of a second, since an end is
// noticed on a frame.
class TweenEffectsTest : public PresentationTest {
protected:
    Object* square = Object::Create("Square");
};

// The square starts at half size, so ending at 1 shows that a pop settles at the rest scale and
// does not return to the scale it found. The duration constant covers one way, so the whole pop
// takes twice as long and the next step runs after the second half.
TEST_F(TweenEffectsTest, APopIsAStepOfTheCallersTreeAndEndsAtRest) {
    square->transform.SetLocalScale({0.5f, 0.5f, 1});
    PendingActionPtr root = AnimationManager::GetNewRootAction();
    int popped = 0;
    bool after = false;
    EffectsManager::Pop(root, square, [&] { ++popped; });
    root->AddAction([&](PendingActionPtr) { after = true; });
    Seconds(AnimationManager::POP_DURATION);
    // At the top of its swell, on the way back; the caller's next step waits.
    EXPECT_NEAR(square->transform.localScale().x, 2, 0.05f);
    EXPECT_FALSE(after);
    double took = SecondsUntil([&] { return after; });
    EXPECT_NEAR(took, AnimationManager::POP_DURATION, 2.5 / 60);
    EXPECT_EQ(popped, 1);
    EXPECT_EQ(square->transform.localScale(), (Vec3{1, 1, 1}));
}

TEST_F(TweenEffectsTest, APopIsSkippedCallbackIncludedWhileItsObjectIsAnimated) {
    // One counter per effect, so a failure tells which of them ran although the square was busy.
    int first = 0, second = 0, fast = 0, slow = 0, dialog = 0;
    EffectsManager::Pop(nullptr, square, [&] { ++first; });
    // With a null root the pop appends a root action of its own, which makes the list's size a
    // count of the effects accepted.
    ASSERT_EQ(animations->rootPendingActions.size(), 1u);
    EffectsManager::Pop(nullptr, square, [&] { ++second; });
    EffectsManager::FastPop(nullptr, square, [&] { ++fast; });
    EffectsManager::SlowPop(nullptr, square, [&] { ++slow; });
    EffectsManager::DialogPop(nullptr, square, [&] { ++dialog; });
    EffectsManager::PopInOut(nullptr, square);
    // Nothing was appended for the skipped ones.
    EXPECT_EQ(animations->rootPendingActions.size(), 1u);
    // A forced pop-in-out runs on top of it.
    EffectsManager::PopInOut(nullptr, square, true);
    EXPECT_EQ(animations->rootPendingActions.size(), 2u);
    // Long enough for both running effects, 0.5 and 0.625 seconds, to finish and for their roots
    // to leave the list.
    Seconds(1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second + fast + slow + dialog, 0);
    EXPECT_TRUE(animations->rootPendingActions.empty());

    // A paused animation counts as animated, and so does a pulse.
    Tweens::Move(square->transform, {10, 0, 0}, 1)->Pause();
    EffectsManager::Pop(nullptr, square, [&] { ++second; });
    // Killing the paused move leaves the square free again; the pulse is then checked on an object
    // of its own.
    Tweens::Kill(square->transform);
    Object* button = Object::Create("Button");
    EffectsManager::Pulse(button, 1.05f);
    EffectsManager::Pop(nullptr, button, [&] { ++second; });
    Seconds(1);
    EXPECT_EQ(second, 0);
}

TEST_F(TweenEffectsTest, PopSizesAndTimes) {
    // The time is for one direction, so a slow pop takes 2 * 0.625 = 1.25 seconds in all.
    struct Case {
        const char* name;
        void (*pop)(PendingActionPtr, Object*, std::function<void()>);
        float peak;
        float eachWay;
    };
    const Case cases[] = {
        {"Pop", &EffectsManager::Pop, 2, 0.25f},
        {"FastPop", &EffectsManager::FastPop, 1.5f, 0.125f},
        {"SlowPop", &EffectsManager::SlowPop, 2, 0.625f},
    };
    // The cases share one square, so each pop must have released it by the time its callback runs.
    // Otherwise the next pop would be skipped and its callback would never come.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool done = false;
        float largest = 1;
        c.pop(nullptr, square, [&] { done = true; });
        // The condition doubles as a sampler: it is asked again as frames pass and records the
        // largest scale seen until the callback has come.
        double took = SecondsUntil([&] {
            largest = std::max(largest, square->transform.localScale().x);
            return done;
        });
        EXPECT_NEAR(took, 2 * c.eachWay, 1.5 / 60);
        EXPECT_NEAR(largest, c.peak, 0.02f);
    }
}

// The swell multiplies the scale the object already has, by 1.08 across and 1.05 up, so x goes
// from -1 to -1.08 and back. Popping towards fixed positive scales would flip the object over.
TEST_F(TweenEffectsTest, DialogPopKeepsAMirroredObjectMirrored) {
    square->transform.SetLocalScale({-1, 1, 1});
    bool done = false;
    float leftmost = 0, tallest = 0;
    EffectsManager::DialogPop(nullptr, square, [&] { done = true; });
    double took = SecondsUntil([&] {
        leftmost = std::min(leftmost, square->transform.localScale().x);
        tallest = std::max(tallest, square->transform.localScale().y);
        return done;
    });
    EXPECT_NEAR(took, 2 * 0.175, 1.5 / 60);
    EXPECT_NEAR(leftmost, -1.08f, 0.005f);
    EXPECT_NEAR(tallest, 1.05f, 0.005f);
    EXPECT_EQ(square->transform.localScale(), (Vec3{-1, 1, 1}));
}

// This effect takes no callback, so its end is read from the caller's tree, whose child list
// empties once the step is done.
TEST_F(TweenEffectsTest, PopInOutShrinksSwellsAndSettles) {
    PendingActionPtr root = AnimationManager::GetNewRootAction();
    EffectsManager::PopInOut(root, square);
    float smallest = 1, largest = 1;
    double took = SecondsUntil([&] {
        smallest = std::min(smallest, square->transform.localScale().x);
        largest = std::max(largest, square->transform.localScale().x);
        return root->childActions.empty();
    });
    // The tree sees the end in the frame after.
    EXPECT_NEAR(took, 0.625, 2.5 / 60);
    EXPECT_NEAR(smallest, 0.75f, 0.01f);
    EXPECT_NEAR(largest, 2, 0.01f);
    EXPECT_EQ(square->transform.localScale(), (Vec3{1, 1, 1}));
}

TEST_F(TweenEffectsTest, StoppedJittersStayWhereTheyStoodAndTheNextOneSettles) {
    EffectsManager::Jitter(square);
    Seconds(0.2);
    EffectsManager::StopAllJitters();
    EXPECT_TRUE(EffectsManager::jitters.empty());
    Vec3 squashed = square->transform.localScale();
    EXPECT_NE(squashed, (Vec3{1, 1, 1}));
    // Waits longer than a jitter needs to settle, so a tween that had survived the stop would have
    // changed the scale by now.
    Seconds(1.2);
    EXPECT_EQ(square->transform.localScale(), squashed);

    // Starts from the squashed scale the stopped jitter left behind and must still end at 1. If it
    // took its starting scale as rest, repeated stops would leave the square deformed for good.
    EffectsManager::Jitter(square);
    EXPECT_EQ(EffectsManager::jitters.size(), 1u);
    Seconds(1.05 + 2.0 / 60);
    EXPECT_EQ(square->transform.localScale(), (Vec3{1, 1, 1}));
    // The entry remains after the square has come to rest; it is stopping the jitters that empties
    // the list.
    EXPECT_EQ(EffectsManager::jitters.size(), 1u);
}

// The manager remembers one current pulse, and starting another replaces it without ending the
// first. Stopping with no object therefore reaches B alone, and A goes on pulsing.
TEST_F(TweenEffectsTest, StopPulseWithoutAnObjectStopsOnlyTheLatestPulse) {
    Object* a = Object::Create("A");
    Object* b = Object::Create("B");
    EffectsManager::Pulse(a, 1.25f);
    EffectsManager::Pulse(b, 1.25f);
    EXPECT_EQ(EffectsManager::currentPulse.Get(), b);
    Seconds(0.3);
    EffectsManager::StopPulse();
    EXPECT_FALSE(EffectsManager::currentPulse);
    // No frame has run since the stop, so the scale is put back at once and not eased back.
    EXPECT_EQ(b->transform.localScale(), (Vec3{1, 1, 1}));
    EXPECT_FALSE(Tweens::IsTweening(b->transform));
    EXPECT_TRUE(Tweens::IsTweening(a->transform));
    Seconds(0.6);
    EXPECT_EQ(b->transform.localScale(), (Vec3{1, 1, 1}));
    EXPECT_NE(a->transform.localScale(), (Vec3{1, 1, 1}));
    // Gone objects and no pulse at all only clear the current pulse.
    EffectsManager::StopPulse();
    EffectsManager::StopPulse(nullptr);
}

TEST_F(TweenEffectsTest, FadesShowTheirElementThenHideIt) {
    auto* image = Object::Create("Glow")->AddComponent<engine::Image>();
    image->SetAlpha(0.5f);
    // The element is first made fully opaque whatever its alpha was, here 0.5. After 0.1 seconds,
    // still within the 0.12 passed in, it has not begun to fade; by 0.4 it is transparent and its
    // object is inactive.
    EffectsManager::FadeOutAndDeactivateGraphic(*image, 0.12f);
    EXPECT_EQ(image->alpha(), 1);
    Seconds(0.1);
    EXPECT_EQ(image->alpha(), 1);
    Seconds(0.3);
    EXPECT_EQ(image->alpha(), 0);
    EXPECT_FALSE(image->gameObject()->activeSelf());

    // Fading in with undo comes back out on its own.
    EffectsManager::ActivateAndFadeInGraphic(*image, true, 0.5f);
    // The fade-out above left the object inactive, so the fade-in has to activate it, and it
    // starts from alpha 0 to avoid a flash at full strength.
    EXPECT_TRUE(image->gameObject()->activeSelf());
    EXPECT_EQ(image->alpha(), 0);
    EXPECT_NEAR(SecondsUntil([&] { return image->alpha() >= 0.5f; }), 0.25, 1.5 / 60);
    EXPECT_NEAR(SecondsUntil([&] { return !image->gameObject()->activeSelf(); }), 0.25, 2.5 / 60);
}

TEST_F(TweenEffectsTest, AZoomCopyLooksAsItsSourceDoesThenGrowsIntoItsDestination) {
    // The flying layer and the source's panel are scaled differently.
    layer->transform.SetLocalScale({0.5f, 0.5f, 1});
    Object* panel = Object::Create("Panel");
    panel->transform.SetPosition({200, 300, 0});
    panel->transform.SetLocalScale({0.8f, 0.8f, 1});
    Object* icon = Object::Create("Icon", panel);
    icon->transform.SetPivot({0, 1});
    icon->transform.SetSizeDelta({80, 40});
    icon->transform.SetLocalPosition({10, 20, 0});
    auto* source = icon->AddComponent<engine::Image>();
    Object* slot = Object::Create("Slot");
    slot->transform.SetSizeDelta({160, 160});
    slot->transform.SetPosition({600, 900, 0});

    Object* copy = EffectsManager::ZoomImageToImage(*source, slot->transform, 0.5f);
    EXPECT_EQ(copy->parent(), layer);
    // The source stops drawing as soon as the copy exists, or the image would be seen twice.
    EXPECT_FALSE(source->enabled());
    EXPECT_EQ(copy->transform.pivot(), icon->transform.pivot());
    EXPECT_EQ(copy->transform.lossyScale(), icon->transform.lossyScale());
    Vec3 at = copy->transform.position(), from = icon->transform.position();
    EXPECT_NEAR(at.x, from.x, 1e-3);
    EXPECT_NEAR(at.y, from.y, 1e-3);

    Seconds(0.5 + 2.0 / 60);
    Vec3 end = copy->transform.position();
    EXPECT_NEAR(end.x, 600, 1e-3);
    EXPECT_NEAR(end.y, 900, 1e-3);
    EXPECT_EQ(copy->transform.size(), (engine::Vec2{160, 160}));
}

}  // namespace
