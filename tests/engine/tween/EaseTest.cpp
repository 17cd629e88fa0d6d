#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

using engine::Ease;
using engine::Evaluate;

namespace {

struct Family {
    const char* name;
    Ease in, out, inOut;
    // Whether the first half of in-out is the in curve squeezed (back and elastic use other constants).
    bool halfIsIn = true;
};

const Family kFamilies[] = {
    {"Sine", Ease::InSine, Ease::OutSine, Ease::InOutSine},
    {"Quad", Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
    {"Cubic", Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},
    {"Quart", Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
    {"Quint", Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},
    {"Expo", Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
    {"Circ", Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},
    {"Back", Ease::InBack, Ease::OutBack, Ease::InOutBack, false},
    {"Elastic", Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, false},
    {"Bounce", Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
};

}  // namespace

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndMeetsItsEndsSmoothly) {
    for (int i = 0; i < engine::kEaseCount; ++i) {
        auto ease = static_cast<Ease>(i);
        SCOPED_TRACE(i);
        EXPECT_EQ(Evaluate(ease, 0), 0);
        EXPECT_EQ(Evaluate(ease, 1), 1);
        // No jump at either end: a curve with a wrong constant shows here.
        EXPECT_NEAR(Evaluate(ease, 1e-5f), 0, 0.01);
        EXPECT_NEAR(Evaluate(ease, 1 - 1e-5f), 1, 0.01);
    }
}

TEST(Ease, OutMirrorsInAndInOutIsHalfwayAtTheMiddle) {
    for (const Family& f : kFamilies) {
        SCOPED_TRACE(f.name);
        for (float t : {0.1f, 0.25f, 0.4f, 0.6f, 0.9f}) {
            EXPECT_NEAR(Evaluate(f.out, t), 1 - Evaluate(f.in, 1 - t), 1e-5) << t;
            // In-out is point-symmetric about the middle.
            EXPECT_NEAR(Evaluate(f.inOut, t), 1 - Evaluate(f.inOut, 1 - t), 1e-4) << t;
        }
        EXPECT_NEAR(Evaluate(f.inOut, 0.5f), 0.5f, 1e-5);
        if (f.halfIsIn) {
            EXPECT_NEAR(Evaluate(f.inOut, 0.2f), Evaluate(f.in, 0.4f) / 2, 1e-4);
        }
    }
    EXPECT_NEAR(Evaluate(Ease::Linear, 0.3f), 0.3f, 1e-7);
    EXPECT_NEAR(Evaluate(Ease::OutQuad, 0.5f), 0.75f, 1e-6);
    // Back overshoots below 0, elastic above 1.
    EXPECT_LT(Evaluate(Ease::InBack, 0.3f), 0);
    EXPECT_GT(Evaluate(Ease::OutElastic, 0.1f), 1);
}
