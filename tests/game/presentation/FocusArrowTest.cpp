// Tutorial arrows and drag fingers: the delay, the placement in the target parent's units, the flip and
// the bob, and which clearing removes them.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/tween/Tween.h"
#include "tests/game/presentation/PresentationFixture.h"

using engine::Object;
using engine::Vec3;

namespace {

// Checks the arrows and fingers that FlyingIconManager points at a target. Creation makes the
// object and sets its caption straight away, but picture and caption stay disabled until the delay
// has passed and the arrow is placed and starts to bob. Offsets count in the units of the target's
// parent, so a scaled parent stretches them on the screen. Target or arrow may vanish during the
// delay, and of the two clearing calls one follows the tracked list while the other empties the
// layer.
class FocusArrowTest : public PresentationTest {
protected:
    FocusArrowTest() {
        // A target at local (100, 0) under a parent at (300, 500) scaled by 2.
        Object* parent = Object::Create("Board");
        parent->transform.SetPosition({300, 500, 0});
        parent->transform.SetLocalScale({2, 2, 1});
        target = Object::Create("Square", parent);
        // In world units the target stands at 300 + 2 * 100 = 500 across and 500 up, the base of
        // the positions expected below.
        target->transform.SetLocalPosition({100, 0, 0});
    }
    static bool Shown(FocusArrow* arrow) { return arrow->image->enabled(); }

    Object* target = nullptr;
};

TEST_F(FocusArrowTest, ShowsAfterItsDelayAtTheOffsetPointInTheParentsUnits) {
    FocusArrow* now = FlyingIconManager::CreateArrow(target, 0, 0, 50);
    EXPECT_TRUE(Shown(now));
    // No frame has run, so a delay of 0 places the arrow within the call. The offset of 50 is
    // doubled by the parent's scale: 500 + 2 * 50 = 600.
    EXPECT_EQ(now->transform().position(), (Vec3{500, 600, 0}));

    FocusArrow* later = FlyingIconManager::CreateArrow(target, 1.5f, 0, 50, true, true, "Drag here");
    EXPECT_EQ(later->gameObject()->parent(), layer);
    EXPECT_FALSE(Shown(later));
    EXPECT_FALSE(later->text->enabled());
    EXPECT_EQ(later->text->text(), "Drag here");
    EXPECT_NEAR(SecondsUntil([&] { return Shown(later); }), 1.5, 1.5 / 60);
    EXPECT_TRUE(later->text->enabled());
    Vec3 placed = later->transform().position();
    EXPECT_NEAR(placed.x, 500, 1e-3);
    EXPECT_NEAR(placed.y, 600, 1.5f);  // it has started to bob
}

TEST_F(FocusArrowTest, PointingDownFlipsThePictureAndBobsUpThenBack) {
    FocusArrow* arrow = FlyingIconManager::CreateArrow(target, 0);
    EXPECT_EQ(arrow->image->transform().localEulerAngles(), (Vec3{180, 0, 0}));
    float start = arrow->transform().localPosition().y;
    float highest = start, squashStarts = -1;
    // Up for a second, down for a second.
    for (int frame = 1; frame <= 120; ++frame) {
        Frames(1);
        highest = std::max(highest, arrow->transform().localPosition().y);
        // Catches the first frame in which the picture is wider than normal. The expected 0.3
        // seconds is frame 18, and the tolerance of 1.5 frames lets 17 to 19 pass.
        if (squashStarts < 0 && arrow->image->transform().localScale().x > 1) squashStarts = frame / 60.0f;
    }
    EXPECT_NEAR(highest - start, FocusArrow::BOB_DISTANCE, 0.5f);
    EXPECT_NEAR(arrow->transform().localPosition().y, start, 0.5f);
    EXPECT_NEAR(squashStarts, 0.3, 1.5 / 60);

    // Pointing up: no flip, a downward bob, the caption below the finger.
    FocusArrow* finger = FlyingIconManager::CreateDragFinger(target, 0, 0, 0, true, false, "Swipe");
    EXPECT_EQ(finger->image->transform().localEulerAngles(), (Vec3{0, 0, 0}));
    EXPECT_EQ(finger->text->transform().localPosition(), FlyingIconManager::FINGER_CAPTION_BELOW);
    float fingerStart = finger->transform().localPosition().y;
    Seconds(1);
    EXPECT_NEAR(finger->transform().localPosition().y - fingerStart, -FocusArrow::BOB_DISTANCE, 0.5f);
}

// The box of the caption's characters on the screen.
engine::Rect InkOf(engine::Text& caption) {
    // The bounds start inside out so that the first corner replaces all four. A caption without
    // characters would give a rectangle of negative width and height.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const engine::Rect& quad : caption.characterQuads())
        for (Vec3 corner : {Vec3(quad.x, quad.y, 0), Vec3(quad.x + quad.width, quad.y + quad.height, 0)}) {
            // The quads are in the caption's own space, while the result is compared with the
            // screen's size.
            const Vec3 at = caption.transform().TransformPoint(corner);
            x0 = std::min(x0, at.x), y0 = std::min(y0, at.y), x1 = std::max(x1, at.x),
            y1 = std::max(y1, at.y);
        }
    return {x0, y0, x1 - x0, y1 - y0};
}

// A bar along the screen's top: an arrow pointing down at it would stand past the edge, so it points up
// at it from below; near the right edge its caption is moved in; the plate lies under the caption.
TEST_F(FocusArrowTest, AtTheScreensEdgeTheArrowAndItsCaptionStayWholeOnTheScreen) {
    const engine::Vec2 screen = engine::Screen::Current().size();
    // The second position is 20 units from the right edge, where a caption box 300 wide centred on
    // the arrow would reach 130 units past it.
    for (float x : {screen.x / 2, screen.x - 20}) {
        SCOPED_TRACE(x);
        Object* bar = Object::Create("TimerBar");
        bar->transform.SetPosition({x, screen.y - 10, 0});
        // Pointing down with an offset of 20, the arrow would stand at screen.y - 10 + 20, which
        // is 10 units above the top. The delay of 0.1 leaves time to set the sizes, the caption's
        // position and the plate before the arrow is placed.
        FocusArrow* arrow = FlyingIconManager::CreateArrow(bar, 0.1f, 0, 20, true, true, "Bonus Time");
        arrow->image->transform().SetSizeDelta({60, 60});
        arrow->text->SetFontSize(30);
        arrow->text->transform().SetSizeDelta({300, 50});
        arrow->text->transform().SetLocalPosition({0, 70, 0});
        arrow->captionPlate =
            engine::Object::Create("Plate", arrow->gameObject())->AddComponent<engine::Image>();
        Seconds(0.2);
        EXPECT_EQ(arrow->image->transform().localEulerAngles(), (Vec3{0, 0, 0})) << "it points up";
        EXPECT_LT(arrow->transform().position().y, screen.y - 10);
        // Twelve rounds of ten frames cover two seconds, a full bob out and back, so the limits
        // are checked while the arrow moves.
        for (int frame = 0; frame < 120; frame += 10) {
            Frames(10);
            const engine::Rect ink = InkOf(*arrow->text);
            EXPECT_GE(ink.x, 0);
            EXPECT_GE(ink.y, 0);
            EXPECT_LE(ink.x + ink.width, screen.x);
            EXPECT_LE(ink.y + ink.height, screen.y);
            Vec3 corners[4];
            arrow->image->transform().GetWorldCorners(corners);
            EXPECT_LE(std::max(corners[0].y, corners[2].y), screen.y + 1);
            const Vec3 plate = arrow->captionPlate->transform().position();
            EXPECT_TRUE(ink.Contains({plate.x, plate.y})) << "the plate lies under the caption";
        }
        FlyingIconManager::DestroyAll();
        Object::Destroy(bar);
        Frames(1);
    }
}

TEST_F(FocusArrowTest, WithoutAnimationItStaysStill) {
    FocusArrow* arrow = FlyingIconManager::CreateArrow(target, 0, 0, 0, true, true, "", true);
    EXPECT_TRUE(Shown(arrow));
    Seconds(1);
    EXPECT_EQ(arrow->transform().position(), (Vec3{500, 500, 0}));
    EXPECT_EQ(arrow->image->transform().localScale(), (Vec3{1, 1, 1}));
    EXPECT_FALSE(engine::Tweens::IsTweening(arrow->transform()));
}

TEST_F(FocusArrowTest, TrackedArrowsGoWithTheTutorialStepOthersOnlyWithTheLayer) {
    engine::Handle<FocusArrow> tracked = FlyingIconManager::CreateArrow(target, 0);
    // The fifth argument, false, leaves this arrow off the tracked list; the one above is on it by
    // default.
    engine::Handle<FocusArrow> untracked = FlyingIconManager::CreateArrow(target, 0, 0, 0, false);
    FlyingIconManager::DestroyTrackedObjects();
    Frames(1);
    EXPECT_FALSE(tracked);
    ASSERT_TRUE(untracked);
    FlyingIconManager::DestroyAll();
    Frames(1);
    EXPECT_FALSE(untracked);
}

TEST_F(FocusArrowTest, AGoneTargetLeavesTheArrowHiddenAndAGoneArrowCancelsItsPoint) {
    FocusArrow* orphan = FlyingIconManager::CreateArrow(target, 0.5f);
    engine::Handle<FocusArrow> cancelled = FlyingIconManager::CreateArrow(target, 0.5f);
    Object::Destroy(target);
    Object::Destroy(cancelled->gameObject());
    // Runs past both delays of 0.5, so a point still pending would have fired on the missing
    // target or for the missing arrow.
    Seconds(1);
    EXPECT_FALSE(Shown(orphan));
    EXPECT_FALSE(cancelled);
    EXPECT_FALSE(engine::Log::Contains("exception"));
}

}  // namespace
