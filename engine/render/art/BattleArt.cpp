// The battle's own pictures: the victory picture's parts (rays, gear, crank, blast and banner) and the
// posts that stand at the ends of the ice wall.
#include <cmath>
#include <string>
#include <vector>

#include "engine/render/art/Art.h"

namespace engine::art {

namespace {

using namespace palette;

constexpr float kPi = 3.14159265f;

// Gold rays around a warm glow: the light behind the victory banner.
Pixmap Burst() {
    return Painted(512, 512, [](Painter& p, float w, float) {
        const Vec2 c{w / 2, w / 2};
        p.Fill(Shape::Circle(c, w * 0.47f),
               Paint::Radial(c, w * 0.47f, kGold.WithAlpha(0.55f), Color::Clear()));
        constexpr int kRays = 16;
        for (int i = 0; i < kRays; ++i) {
            const float a = static_cast<float>(i) * 2 * kPi / kRays;
            const float half = kPi / kRays * 0.45f;
            const Vec2 tipLeft{c.x + std::cos(a - half) * w * 0.48f, c.y + std::sin(a - half) * w * 0.48f};
            const Vec2 tipRight{c.x + std::cos(a + half) * w * 0.48f, c.y + std::sin(a + half) * w * 0.48f};
            const Color ray = i % 2 ? Lighten(kGold, 0.45f) : kGold;
            p.Fill(Shape::Polygon({c, tipLeft, tipRight}),
                   Paint::Radial(c, w * 0.48f, ray, ray.WithAlpha(0)));
        }
        p.Fill(Shape::Circle(c, w * 0.16f), Paint::Radial(c, w * 0.16f, kCream, kGold.WithAlpha(0)));
    });
}

// A steel gear with square teeth, a rim and a hub with four holes.
Pixmap Gear() {
    return Painted(256, 256, [](Painter& p, float w, float) {
        const Vec2 c{w / 2, w / 2};
        constexpr int kTeeth = 10;
        Shape gear = Shape::Circle(c, w * 0.36f);
        for (int i = 0; i < kTeeth; ++i) {
            const float a = static_cast<float>(i) * 2 * kPi / kTeeth;
            const Vec2 out{std::cos(a), std::sin(a)};
            const Vec2 side{-out.y, out.x};
            // A tooth narrows towards its tip.
            gear = gear.Union(Shape::Polygon(
                {c + out * (w * 0.3f) + side * (w * 0.075f), c + out * (w * 0.44f) + side * (w * 0.045f),
                 c + out * (w * 0.44f) - side * (w * 0.045f), c + out * (w * 0.3f) - side * (w * 0.075f)},
                3));
        }
        Shape holes = Shape::Circle(c, w * 0.07f);
        for (Vec2 q : CirclePoints(c, w * 0.2f, 4, 45)) holes = holes.Union(Shape::Circle(q, w * 0.055f));
        gear = gear.Subtract(holes);
        p.Fill(gear.Translated({0, 5}), Color(0, 0, 0, 0.35f));
        p.Fill(gear, Paint::Linear({0, 0}, Lighten(kSteel, 0.35f), {0, w}, kSteelDark));
        p.Stroke(Shape::Circle(c, w * 0.28f), 4, Darken(kSteel, 0.3f));
        p.Stroke(gear, 4, kInk);
        p.Fill(Shape::Ellipse({c.x - w * 0.12f, c.y - w * 0.2f}, {w * 0.1f, w * 0.04f}),
               Color(1, 1, 1, 0.35f));
    });
}

// A crank: a wooden handle at the end of a steel arm that turns about the picture's centre.
Pixmap Crank() {
    return Painted(256, 256, [](Painter& p, float w, float) {
        const Vec2 c{w / 2, w / 2};
        const Vec2 end{w * 0.88f, w / 2};
        Shape arm = Shape::Capsule(c, end, w * 0.06f);
        p.Fill(arm.Translated({0, 4}), Color(0, 0, 0, 0.35f));
        p.Fill(arm,
               Paint::Linear({0, c.y - w * 0.06f}, Lighten(kSteel, 0.3f), {0, c.y + w * 0.06f}, kSteelDark));
        p.Stroke(arm, 3, kInk);
        Shape hub = Shape::Circle(c, w * 0.1f);
        p.Fill(hub, Paint::Radial(c - Vec2{6, 6}, w * 0.12f, Lighten(kSteel, 0.4f), kSteelDark));
        p.Stroke(hub, 3, kInk);
        Shape handle = Shape::Circle(end, w * 0.1f);
        p.Fill(handle, Paint::Radial(end - Vec2{6, 6}, w * 0.12f, Lighten(kWood, 0.3f), Darken(kWood, 0.3f)));
        p.Stroke(handle, 3, kInk);
    });
}

// The blast of the finale: a jagged flame star, hot white at its heart.
Pixmap Blast() {
    return Painted(384, 384, [](Painter& p, float w, float) {
        const Vec2 c{w / 2, w / 2};
        const Color flame = Color::FromBytes(246, 120, 40);
        Shape outer = Shape::Star(c, 12, w * 0.48f, w * 0.3f, 8, 4);
        Shape inner = Shape::Star(c, 9, w * 0.34f, w * 0.2f, 0, 3);
        p.Glow(outer, w * 0.04f, flame.WithAlpha(0.6f));
        p.Fill(outer, Paint::Radial(c, w * 0.48f, kGold, flame));
        p.Stroke(outer, 4, Darken(flame, 0.45f));
        p.Fill(inner, Paint::Radial(c, w * 0.34f, kCream, Lighten(kGold, 0.3f)));
        p.Fill(Shape::Circle(c, w * 0.12f), Color::White());
    });
}

// The banner that carries the word: a deep panel with a gold rim and a ribbon's notched ends.
Pixmap Banner() {
    return Painted(900, 260, [](Painter& p, float w, float h) {
        for (float side : {-1.0f, 1.0f}) {
            const float x = side < 0 ? 10 : w - 10;
            const float in = side < 0 ? 130 : w - 130;
            Shape tail = Shape::Polygon(
                {{in, h * 0.3f}, {x, h * 0.3f}, {x + side * -40, h * 0.6f}, {x, h * 0.9f}, {in, h * 0.9f}},
                3);
            p.Fill(tail.Translated({0, 6}), Color(0, 0, 0, 0.3f));
            p.Fill(tail, Darken(kRed, 0.2f));
            p.Stroke(tail, 5, kInk);
        }
        Shape body = Shape::RoundRect({90, 14, w - 180, h - 40}, 34);
        p.Fill(body.Translated({0, 8}), Color(0, 0, 0, 0.35f));
        p.Fill(body, Paint::Linear({0, 14}, Lighten(kRed, 0.2f), {0, h - 26}, Darken(kRed, 0.25f)));
        p.Fill(Shape::RoundRect({120, 26, w - 240, (h - 40) * 0.3f}, 20), Color(1, 1, 1, 0.14f));
        p.Stroke(body.Grown(-10), 6, kGold);
        p.Stroke(body, 6, kInk);
    });
}

// A post at an end of the ice wall: a frosted pillar under a steel cap, bolted to its footing.
Pixmap WallPost() {
    return Painted(80, 340, [](Painter& p, float w, float h) {
        const Color ice = Color::FromBytes(190, 226, 250);
        Shape pillar = Shape::RoundRect({w * 0.2f, h * 0.12f, w * 0.6f, h * 0.76f}, 10);
        p.Fill(pillar.Translated({0, 5}), Color(0, 0, 0, 0.3f));
        p.Fill(pillar, Paint::Linear({w * 0.2f, 0}, Lighten(ice, 0.5f), {w * 0.8f, 0}, Darken(ice, 0.2f)));
        p.Fill(Shape::RoundRect({w * 0.3f, h * 0.16f, w * 0.1f, h * 0.64f}, 4), Color(1, 1, 1, 0.55f));
        p.Stroke(pillar, 4, Darken(ice, 0.55f));
        for (float y : {h * 0.02f, h * 0.86f}) {
            Shape cap = Shape::RoundRect({w * 0.06f, y, w * 0.88f, h * 0.12f}, 8);
            p.Fill(cap, Paint::Linear({0, y}, Lighten(kSteel, 0.3f), {0, y + h * 0.12f}, kSteelDark));
            p.Stroke(cap, 4, kInk);
            for (float x : {w * 0.25f, w * 0.75f}) p.Fill(Shape::Circle({x, y + h * 0.06f}, 5), kInk);
        }
    });
}

}  // namespace

const std::vector<std::string>& BattleKeys() {
    static const std::vector<std::string> keys = {"victoryBurst", "victoryGear",   "victoryCrank",
                                                  "victoryBlast", "victoryBanner", "wallPost"};
    return keys;
}

Pixmap Battle(const std::string& key) {
    if (key == "victoryBurst") return Burst();
    if (key == "victoryGear") return Gear();
    if (key == "victoryCrank") return Crank();
    if (key == "victoryBlast") return Blast();
    if (key == "victoryBanner") return Banner();
    if (key == "wallPost") return WallPost();
    return {};
}

}  // namespace engine::art
