// The shapes of the movement kinds: shakes, jumps and paths, and the interface tween values.
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "tests/support/EngineTest.h"

using namespace engine;

class TweenKindsTest : public testing_support::EngineTest {
protected:
    Object* o = Object::Create("o");
};

TEST_F(TweenKindsTest, ShakesStayWithinTheirStrengthAndEndWhereTheyStarted) {
    o->transform.SetLocalPosition({10, 20, 0});
    o->transform.SetLocalEulerAngles({0, 0, 30});
    Tweens::ShakePosition(o->transform, 0.25f, 28, 20, 90, false, true);
    Tweens::ShakeRotation(o->transform, 0.25f, 15);
    Tweens::ShakeScale(o->transform, 0.25f, 0.5f);
    float widest = 0;
    for (int i = 0; i < 14; ++i) {
        Frames(1);
        Vec3 off = o->transform.localPosition() - Vec3{10, 20, 0};
        EXPECT_LE(off.Length(), 28 + 1e-3);
        EXPECT_LE(std::abs(o->transform.localEulerAngles().z - 30), 15 + 1e-3);
        EXPECT_LE((o->transform.localScale() - Vec3{1, 1, 1}).Length(), 0.5f + 1e-3);
        widest = std::max(widest, off.Length());
    }
    EXPECT_GT(widest, 5) << "it shook at all";
    Frames(2);
    EXPECT_EQ(o->transform.localPosition(), (Vec3{10, 20, 0}));
    EXPECT_EQ(o->transform.localEulerAngles(), (Vec3{0, 0, 30}));
    EXPECT_EQ(o->transform.localScale(), (Vec3{1, 1, 1}));
}

TEST_F(TweenKindsTest, AJumpArcsItsHeightAboveTheLineAndLands) {
    Tweens::Jump(o->transform, {100, 20, 0}, 50, 1, 1)->SetEase(Ease::Linear);
    Frames(30);
    EXPECT_NEAR(o->transform.position().x, 50, 1e-3);
    EXPECT_NEAR(o->transform.position().y, 10 + 50, 1e-3);
    Frames(30);
    EXPECT_NEAR(o->transform.position().x, 100, 1e-3);
    EXPECT_NEAR(o->transform.position().y, 20, 1e-3);
}

TEST_F(TweenKindsTest, PathsPassTheirPointsAndClosedOnesComeBack) {
    struct Case {
        PathType type;
        bool closed;
        Vec3 end;
    } cases[] = {
        {PathType::Linear, false, {10, 10, 0}},
        {PathType::CatmullRom, false, {10, 10, 0}},
        {PathType::CatmullRom, true, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        o->transform.SetPosition({0, 0, 0});
        Tweens::Path(o->transform, {{10, 0, 0}, {10, 10, 0}}, 1, c.type, c.closed)->SetEase(Ease::Linear);
        float closest = 1e9f;
        for (int i = 0; i < 60; ++i) {
            Frames(1);
            closest = std::min(closest, (o->transform.position() - Vec3{10, 0, 0}).Length());
        }
        EXPECT_LT(closest, 0.5f) << "through the corner point";
        EXPECT_NEAR((o->transform.position() - c.end).Length(), 0, 1e-3);
    }
    // At an even speed: half the time is half the way along a straight path.
    o->transform.SetPosition({0, 0, 0});
    Tweens::Path(o->transform, {{30, 0, 0}, {30, 10, 0}}, 1, PathType::Linear)->SetEase(Ease::Linear);
    Frames(30);
    EXPECT_NEAR(o->transform.position().x, 20, 1e-3);
}

TEST_F(TweenKindsTest, RectangleAndColourValues) {
    o->transform.SetSizeDelta({100, 100});
    Tweens::SizeDelta(o->transform, {200, 50}, 0.5f);
    Tweens::AnchorPos(o->transform, {30, -30}, 0.5f);
    Color colour = Color::White();
    Tweens::To([&] { return colour; }, [&](Color c) { colour = c; }, Color::Clear(), 0.5f);
    Seconds(0.5);
    EXPECT_EQ(o->transform.sizeDelta(), (Vec2{200, 50}));
    EXPECT_EQ(o->transform.anchoredPosition(), (Vec2{30, -30}));
    EXPECT_EQ(colour, Color::Clear());
}
