// The small widgets on real frames: gain and loss marks on a bar and their shrink, the looping
// background under long swipes, the on/off switch loaded twice, the animation offset and the console
// that removes itself.
#include <gtest/gtest.h>

#include <memory>

#include "engine/animator/AnimationClip.h"
#include "engine/animator/Animator.h"
#include "engine/animator/AnimatorController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/Slider.h"
#include "game/presentation/DeltaSlider.h"
#include "game/presentation/DestroyConsole.h"
#include "game/presentation/LoopingBackground.h"
#include "game/presentation/OffsetAnimation.h"
#include "game/presentation/OnOffButton.h"
#include "tests/game/presentation/DialogFixture.h"

using engine::Object;
using engine::Vec2;

// Drives small widgets built by hand on the dialog fixture's canvas, with real frames and taps.
// The bar tests share one builder and two width readers: they start recording, change the slider's
// value, refresh the mark and then let it shrink, either through the refresh or through a caller's
// action tree. The other tests move a background, tap a switch, restart an animation and let a
// console destroy itself. Where a widget sets itself up or acts over time, frames must pass before
// its result is read.
class WidgetsTest : public DialogTest {
protected:
    // A bar 200 units wide of range 0..maximum, with a fill and one mark.
    DeltaSlider* Bar(float maximum, float value, bool losses) {
        Object* bar = Object::Create("Bar", canvas);
        bar->transform.SetSizeDelta({200, 30});
        auto* slider = bar->AddComponent<engine::Slider>();
        Object* fill = Object::Create("Fill", bar);
        fill->transform.SetSizeDelta({0, 0});
        fill->AddComponent<engine::Image>();
        // The slider sizes the fill through this rectangle, so it is connected before range and
        // value are set. The fill's width is then value / maximum * 200.
        slider->fillRect = &fill->transform;
        slider->SetMaxValue(maximum);
        slider->SetValue(value);
        Object* mark = Object::Create("Mark", bar);
        mark->transform.SetSizeDelta({0, 30});
        auto* delta = bar->AddComponent<DeltaSlider>();
        delta->slider = slider;
        delta->deltaImage = mark->AddComponent<engine::Image>();
        // Chooses the kind of mark: true for a bar that marks falls in value, false for one that
        // marks rises.
        delta->negativeDeltas = losses;
        return delta;
    }
    static float MarkWidth(const DeltaSlider* delta) { return delta->deltaImage->transform().size().x; }
    static float FillWidth(const DeltaSlider* delta) { return delta->slider->fillRect->size().x; }
};

TEST_F(WidgetsTest, AGainMarkShowsTheNewPartOfTheFillThenShrinksAway) {
    DeltaSlider* gain = Bar(100, 40, false);
    // Recording must start before the value changes, because the value at this moment is what the
    // delta is measured from: 50 - 40 = 10, or 10 / 100 * 200 = 20 units of mark.
    gain->StartRecordingDelta();
    gain->slider->SetValue(50);
    gain->RefreshUI(true, 0.25f);
    EXPECT_FLOAT_EQ(FillWidth(gain), 100);
    EXPECT_FLOAT_EQ(MarkWidth(gain), 20);
    EXPECT_FLOAT_EQ(gain->delta(), 10);
    // The three waits add up to 0.2, 0.4 and 0.6 seconds: inside the 0.25 delay, in the middle of
    // the shrink, and after its end.
    Seconds(0.2);
    EXPECT_FLOAT_EQ(MarkWidth(gain), 20) << "still showing during the delay";
    Seconds(0.2);
    EXPECT_GT(MarkWidth(gain), 0);
    EXPECT_LT(MarkWidth(gain), 20);
    Seconds(0.2);
    EXPECT_FLOAT_EQ(MarkWidth(gain), 0);
    // Recording goes on from the new value.
    EXPECT_TRUE(gain->recording);
    EXPECT_FLOAT_EQ(gain->startValue, 50);
}

// A loss mark spans the old fill from the bar's start, less 2 units: 80 / 100 * 200 - 2 = 158.
// After shrinking it keeps the same 2 units below the new fill, 100 - 2 = 98, so it ends hidden
// behind it and does not go to 0 like a gain mark.
TEST_F(WidgetsTest, ALossMarkStandsWhereTheFillStoodAndShrinksToTheNewFill) {
    DeltaSlider* loss = Bar(100, 80, true);
    loss->StartRecordingDelta();
    loss->slider->SetValue(50);
    loss->RefreshUI(false, 0);
    EXPECT_FLOAT_EQ(MarkWidth(loss), 158);
    auto tree = AnimationManager::GetNewRootAction();
    loss->StopRecordingDelta(tree);
    // The shrink is a step of the caller's tree, so later steps can wait for it. The delta is
    // already 0 at this point, while the mark is still on its way.
    EXPECT_EQ(tree->childActions.size(), 1u);
    EXPECT_FLOAT_EQ(loss->delta(), 0);
    Seconds(0.4);
    EXPECT_FLOAT_EQ(FillWidth(loss), 100);
    EXPECT_FLOAT_EQ(MarkWidth(loss), 98);

    // A bar of no range shows no mark rather than dividing by it.
    DeltaSlider* empty = Bar(0, 0, true);
    empty->StartRecordingDelta();
    empty->RefreshUI(false, 0);
    EXPECT_FLOAT_EQ(MarkWidth(empty), 0);
}

TEST_F(WidgetsTest, AMarkThatIsNotRecordingOrIsDeadOrHasNoDeltaChangesNothing) {
    // Here shows means that a delta is measured at all, and shrinks means that stopping adds a
    // step to the tree. The last case separates them: on a gain mark a fall from 40 to 30 gives a
    // delta but no step.
    struct Case {
        bool recording;
        bool dead;
        float newValue;
        bool shows;
        bool shrinks;
    };
    const Case cases[] = {
        {false, false, 60, false, false},
        {true, true, 60, false, false},
        {true, false, 60, true, true},
        // A fall on a gain mark: nothing to shrink.
        {true, false, 30, true, false},
    };
    for (const Case& c : cases) {
        DeltaSlider* gain = Bar(100, 40, false);
        if (c.recording) gain->StartRecordingDelta();
        gain->dead = c.dead;
        gain->slider->SetValue(c.newValue);
        gain->RefreshUI(false, 0);
        // Must be read before recording stops, since stopping sets the delta back to 0.
        EXPECT_EQ(gain->delta() != 0, c.shows) << c.newValue;
        auto tree = AnimationManager::GetNewRootAction();
        gain->StopRecordingDelta(tree);
        EXPECT_EQ(tree->childActions.size(), c.shrinks ? 1u : 0u) << c.newValue;
    }
}

TEST_F(WidgetsTest, TheLoopingBackgroundKeepsTheScreenCornerCovered) {
    Object* background = Object::Create("Background", canvas);
    background->transform.SetAnchors({0, 0}, {0, 0});
    background->transform.SetPivot({0, 0});
    // The images are 400 wide but 399 apart, so neighbours overlap by one unit and leave no seam.
    // They start at -100, 299 and 698 and reach from -100 to 1098.
    for (int i = 0; i < 3; ++i) {
        Object* image = Object::Create("Image" + std::to_string(i), background);
        image->transform.SetAnchors({0, 0}, {0, 0});
        image->transform.SetPivot({0, 0});
        image->transform.SetSizeDelta({400, 2048});
        image->transform.SetAnchoredPosition({static_cast<float>(i) * 399 - 100, 0});
    }
    auto* looping = background->AddComponent<LoopingBackground>();
    Frames(1);
    // The width used for looping is the distance between neighbours, not the image's own 400.
    // Moving images by 400 steps would use up the overlap and open gaps.
    EXPECT_FLOAT_EQ(looping->imageWidth, 399);

    // Tests the screen's corner (0, 0) alone, which some image must contain after every move.
    auto covered = [&] {
        for (const auto& image : looping->images)
            if (engine::RectUtility::ContainsScreenPoint(image->transform, {0, 0})) return true;
        return false;
    };
    // Many pages to the left, then back to the right, in steps of 300.
    for (int step = 1; step <= 20; ++step) {
        background->transform.SetAnchoredPosition({-300.0f * static_cast<float>(step), 0});
        looping->OnMove();
        ASSERT_TRUE(covered()) << step;
    }
    // Goes past the starting point to +3000, so images have to be brought round to the left side
    // as well.
    for (int step = 19; step >= -10; --step) {
        background->transform.SetAnchoredPosition({-300.0f * static_cast<float>(step), 0});
        looping->OnMove();
        ASSERT_TRUE(covered()) << step;
    }
}

// Loading again must replace the tap handler. If it added a second one, a single tap would call
// the owner twice and could flip the value back to where it was.
TEST_F(WidgetsTest, AnOnOffSwitchLoadedTwiceCallsItsOwnerOncePerTap) {
    Object* row = Object::Create("MUSIC", canvas);
    row->transform.SetSizeDelta({400, 100});
    auto* toggle = row->AddComponent<OnOffButton>();
    Object::Create("Title", row)->AddComponent<engine::Text>();
    Object* knob = Object::Create("Switch", row);
    knob->transform.SetSizeDelta({200, 100});
    knob->AddComponent<engine::Image>();
    knob->AddComponent<engine::Button>();
    int calls = 0;
    toggle->Load([&] { ++calls; }, "MUSIC", true);
    toggle->Load([&] { ++calls; }, "MUSIC", true);
    EXPECT_EQ(row->FindChild("Title")->GetComponent<engine::Text>()->text(), "MUSIC");
    EXPECT_EQ(knob->GetComponent<engine::Image>()->sprite()->name, "settingOn");
    Frames(1);
    Tap(knob);
    EXPECT_EQ(calls, 1);
    // The switch changes its own value on the tap; the owner is told through a callback without
    // arguments and reads the value from here.
    EXPECT_FALSE(toggle->currentValue);
    // The owner redraws; the tap alone does not.
    EXPECT_EQ(knob->GetComponent<engine::Image>()->sprite()->name, "settingOn");
    toggle->RefreshUI(toggle->currentValue);
    EXPECT_EQ(knob->GetComponent<engine::Image>()->sprite()->name, "settingOff");
}

TEST_F(WidgetsTest, AnOffsetRestartsTheAnimationAtARandomPointOnce) {
    auto clip = std::make_shared<engine::AnimationClip>("Bob", 2.0f, true);
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState("Bob", clip);
    Object* bobber = Object::Create("Bobber", canvas);
    auto* animator = bobber->AddComponent<engine::Animator>();
    animator->SetController(controller);
    auto* offset = bobber->AddComponent<OffsetAnimation>();
    Frames(1);
    // No frame runs between this reading and the next two, so a change in the animation's time can
    // only come from the offset call and not from playing on.
    const float before = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    offset->Offset();
    const float after = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    EXPECT_NE(after, before);
    EXPECT_TRUE(offset->offsetAlready);
    // The first call set the flag, which makes this one leave the animation where it is.
    offset->Offset();
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, after) << "without blink, once";
}

TEST_F(WidgetsTest, TheConsoleRemovesItselfBeforeItsFirstFrame) {
    // Held by a handle, which turns empty when the object is destroyed, so that it can still be
    // asked afterwards.
    engine::Handle<Object> console(Object::Create("Console", canvas));
    console->AddComponent<DestroyConsole>();
    Frames(2);
    EXPECT_FALSE(console);
    EXPECT_TRUE(engine::Log::Contains("Destroying console"));
    EXPECT_FALSE(engine::Log::Contains("Why is console here"));
}
