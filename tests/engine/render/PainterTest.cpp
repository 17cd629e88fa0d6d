// Drawing pictures by code: fills cover each pixel by how far it lies inside the shape, colours blend
// source over, and edges bleed their colour into the transparent pixels around them.
#include "engine/render/Painter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using engine::Color;
using engine::Pixmap;
using engine::Rgba;
using engine::Vec2;

uint8_t Round(float v) {
    return static_cast<uint8_t>(std::lround(engine::Clamp01(v) * 255.0f));
}

// Straight-alpha source over, written out in full.
Rgba Over(Rgba dst, Color src) {
    float sa = engine::Clamp01(src.a);
    if (sa <= 0) return dst;
    float da = dst.a / 255.0f;
    float outA = sa + da * (1 - sa);
    auto mix = [&](uint8_t d, float s) { return (s * sa + d / 255.0f * da * (1 - sa)) / outA; };
    return {Round(mix(dst.r, src.r)), Round(mix(dst.g, src.g)), Round(mix(dst.b, src.b)), Round(outA)};
}

TEST(PainterTest, AFillCoversEachPixelByHowFarItLiesInside) {
    // Large enough for whole tiles deep inside and far outside, which are not asked pixel by pixel.
    struct Case {
        const char* what;
        engine::Shape shape;
        std::function<float(Vec2)> distance;
    } cases[] = {
        {"circle", engine::Shape::Circle({100, 90}, 70),
         [](Vec2 p) {
             return (p - Vec2{100, 90}).Length() - 70;
         }},
        {"ring", engine::Shape::Circle({100, 100}, 80).Outline(20),
         [](Vec2 p) {
             return std::fabs((p - Vec2{100, 100}).Length() - 80) - 10;
         }},
    };
    const Color paint(0.2f, 0.6f, 1.0f, 1.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Pixmap target(200, 200);
        engine::Painter(target).Fill(c.shape, paint);
        int mismatches = 0;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x) {
                float coverage = engine::Clamp01(0.5f - c.distance({x + 0.5f, y + 0.5f}));
                Rgba expected = coverage > 0 ? Over(Rgba{}, paint.WithAlpha(coverage)) : Rgba{};
                if (!(target.At(x, y) == expected) && ++mismatches <= 3) {
                    ADD_FAILURE() << "pixel " << x << ", " << y << " has alpha " << int(target.At(x, y).a)
                                  << ", expected " << int(expected.a);
                }
            }
        EXPECT_EQ(mismatches, 0);
    }
}

TEST(PainterTest, BlendingIsSourceOverWithStraightAlpha) {
    const Rgba backs[] = {{0, 0, 0, 0}, {255, 255, 255, 255}, {10, 200, 30, 128}, {90, 20, 250, 3}};
    const float alphas[] = {0.0f, 0.004f, 0.25f, 0.5f, 0.999f, 1.0f, 1.5f};
    const Color colours[] = {{0.1f, 0.7f, 0.3f, 1}, {1, 1, 1, 1}, {0, 0, 0, 1}, {0.5f, 0.5019608f, 0.25f, 1}};
    for (Rgba back : backs)
        for (Color colour : colours)
            for (float alpha : alphas) {
                Rgba blended = back;
                engine::BlendOver(blended, colour.WithAlpha(alpha));
                Rgba expected = Over(back, colour.WithAlpha(alpha));
                EXPECT_EQ(blended, expected) << "alpha " << alpha << " over alpha " << int(back.a);
            }
}

TEST(PainterTest, EdgesBleedTheirColourIntoTransparentNeighboursTwoPixelsDeep) {
    // One opaque red pixel at (1, 1) of a 5 by 3 picture.
    Pixmap picture(5, 3);
    picture.At(1, 1) = {200, 0, 0, 255};
    picture.BleedEdges();
    EXPECT_EQ(picture.At(1, 1), (Rgba{200, 0, 0, 255})) << "visible pixels stay";
    EXPECT_EQ(picture.At(0, 0), (Rgba{200, 0, 0, 0})) << "a neighbour takes the colour, still transparent";
    EXPECT_EQ(picture.At(2, 2), (Rgba{200, 0, 0, 0}));
    // The second pass reaches one further and averages the colours it finds.
    EXPECT_EQ(picture.At(3, 1), (Rgba{200, 0, 0, 0}));
    EXPECT_EQ(picture.At(4, 1), (Rgba{0, 0, 0, 0})) << "three pixels away nothing arrives";

    // Averages count only the neighbours that carry a colour.
    Pixmap pair(3, 1);
    pair.At(0, 0) = {100, 0, 0, 255};
    pair.At(2, 0) = {0, 0, 200, 255};
    pair.BleedEdges(1);
    EXPECT_EQ(pair.At(1, 0), (Rgba{50, 0, 100, 0}));
}

}  // namespace
