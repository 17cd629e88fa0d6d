/*
 * Paints the square symbol pictures and the lit-up form of a finished picture, and supplies the
 * colour helpers that other art code shares. Symbol chooses by key: a gem's name leads through
 * ColorOfKey and SymbolShape into the common Gem painter, while the special symbols have painters
 * of their own. These draw from back to front on the Painter that Symbol set up, so the order of
 * their calls decides what ends on top. Lit works on pixels alone and takes a picture of any kind.
 * Nothing is cached between calls.
 */
#include <algorithm>
#include <cmath>

#include "engine/render/art/Art.h"

namespace engine::art {

// The white target takes over c's alpha, so a translucent colour gets brighter without getting
// more opaque. An amount of 0 keeps the colour and 1 gives white.
Color Lighten(Color c, float amount) {
    return Lerp(c, Color::White().WithAlpha(c.a), amount);
}
// Works like Lighten towards black: an amount of 0.35 leaves 65 percent of each colour channel.
Color Darken(Color c, float amount) {
    return Lerp(c, Color::Black().WithAlpha(c.a), amount);
}

// "heart" is not among these names and would come back white like an unknown key, which is why
// Symbol picks the heart's colour itself.
Color ColorOfKey(const std::string& key) {
    if (key == "ltblue") return palette::kLtblue;
    if (key == "green") return palette::kGreen;
    if (key == "dkblue") return palette::kDkblue;
    if (key == "red") return palette::kRed;
    if (key == "purple") return palette::kPurple;
    return Color::White();
}

Color ColorOfRarity(const std::string& rarity) {
    if (rarity == "common") return palette::kCommon;
    if (rarity == "uncommon") return palette::kUncommon;
    if (rarity == "rare") return palette::kRare;
    if (rarity == "epic") return palette::kEpic;
    return Color::White();
}

namespace {

// Gem outlines scale with S, but the special symbols use many fixed pixel offsets from C, so a
// change of kSymbolSize would not resize them to match.
constexpr float S = kSymbolSize;
constexpr Vec2 C{S / 2, S / 2};

// A glossy gem: drop shadow, gradient body, dark rim, a white gleam at the top left.
void Gem(Painter& p, const Shape& shape, Color base) {
    p.Fill(shape.Translated({0, 5}), Color(0, 0, 0, 0.35f));
    Rect b = shape.bounds();
    p.Fill(shape,
           Paint::Radial({b.x + b.width * 0.35f, b.y + b.height * 0.3f}, std::max(b.width, b.height) * 0.8f,
                         Lighten(base, 0.45f), Darken(base, 0.3f)));
    p.Stroke(shape, 5, Darken(base, 0.55f));
    Shape gleam =
        Shape::Ellipse({b.x + b.width * 0.36f, b.y + b.height * 0.28f}, {b.width * 0.16f, b.height * 0.09f});
    // The gleam is placed by the bounding box, so it could cross a slanted side; clipping it to
    // the shape shrunk by 6 pixels keeps it inside the rim.
    p.Fill(gleam.Intersect(shape.Grown(-6)), Color(1, 1, 1, 0.55f));
}

// The last line serves "heart" and would serve an unknown key too, but Symbol checks its gem list
// first. A new gem needs its name there, a colour in ColorOfKey and an outline here.
Shape SymbolShape(const std::string& key) {
    if (key == "ltblue") return Shape::Circle(C, S * 0.36f);
    if (key == "green") return Shape::RegularPolygon(C, 6, S * 0.36f, 30, 6);
    if (key == "dkblue") return Shape::RegularPolygon(C, 4, S * 0.36f, 0, 9);
    // Lowered a little because a triangle is uneven about its centre: a corner is one radius away,
    // the opposite side only half a radius.
    if (key == "red") return Shape::RegularPolygon({C.x, C.y + S * 0.06f}, 3, S * 0.36f, 0, 12);
    if (key == "purple") return Shape::Star(C, 5, S * 0.42f, S * 0.21f, 0, 5);
    return Shape::Heart({C.x, C.y + 2}, S * 0.74f);
}

void Bomb(Painter& p) {
    // The body sits left of and below the centre to leave room for the fuse and spark at the upper
    // right.
    Vec2 body{C.x - 6, C.y + 12};
    p.Fill(Shape::Circle(body + Vec2{0, 5}, 50), Color(0, 0, 0, 0.35f));
    p.Fill(Shape::RoundRect({body.x + 14, body.y - 62, 30, 24}, 5), palette::kSteelDark);
    Shape ball = Shape::Circle(body, 50);
    p.Fill(ball, Paint::Radial(body - Vec2{18, 20}, 70, Color::FromBytes(110, 112, 128),
                               Color::FromBytes(18, 18, 26)));
    p.Stroke(ball, 4, palette::kInk);
    p.Fill(Shape::Ellipse(body - Vec2{18, 22}, {14, 8}), Color(1, 1, 1, 0.5f));
    p.Fill(Shape::Capsule({body.x + 30, body.y - 60}, {body.x + 44, body.y - 74}, 4), palette::kWood);
    Vec2 spark{body.x + 48, body.y - 78};
    p.Glow(Shape::Circle(spark, 6), 18, palette::kGold.WithAlpha(0.9f));
    p.Fill(Shape::Star(spark, 8, 16, 6, 10), Color::FromBytes(255, 236, 140));
}

void Slime(Painter& p) {
    Color slime = palette::kSlime;
    // Body, puddle and two drops are joined into one shape, so the outline runs around them all
    // without inner lines.
    Shape blob = Shape::Circle({C.x, C.y + 4}, 42)
                     .Union(Shape::Ellipse({C.x, C.y + 36}, {60, 22}))
                     .Union(Shape::Circle({C.x - 34, C.y + 48}, 12))
                     .Union(Shape::Circle({C.x + 40, C.y + 50}, 9));
    p.Fill(blob.Translated({0, 5}), Color(0, 0, 0, 0.3f));
    p.Fill(blob, Paint::Radial({C.x - 14, C.y - 18}, 90, Lighten(slime, 0.5f), Darken(slime, 0.35f)));
    p.Stroke(blob, 4, Darken(slime, 0.6f));
    p.Fill(Shape::Ellipse({C.x - 16, C.y - 16}, {12, 7}), Color(1, 1, 1, 0.6f));
    p.Fill(Shape::Circle({C.x + 18, C.y + 10}, 6), Color(1, 1, 1, 0.35f));
    for (float dx : {-14.0f, 14.0f}) {
        p.Fill(Shape::Circle({C.x + dx, C.y + 14}, 8), palette::kInk);
        p.Fill(Shape::Circle({C.x + dx + 2, C.y + 11}, 3), Color::White());
    }
}

void Poison(Painter& p) {
    Vec2 body{C.x, C.y + 22};
    Shape flask = Shape::Circle(body, 46).Union(Shape::RoundRect({C.x - 15, C.y - 58, 30, 48}, 6));
    p.Fill(flask.Translated({0, 5}), Color(0, 0, 0, 0.3f));
    p.Fill(flask, Color(0.85f, 0.95f, 1.0f, 0.35f));
    // The rectangle's top at C.y + 2 cuts the circle flat and forms the liquid's surface. Radius
    // 40 against the flask's 46 leaves a margin of glass around it.
    Shape liquid = Shape::Circle(body, 40).Intersect(Shape::RoundRect({C.x - 50, C.y + 2, 100, 80}, 0));
    p.Fill(liquid, Paint::Linear({0, C.y}, Lighten(palette::kSlime, 0.3f), {0, C.y + 70},
                                 Darken(palette::kSlime, 0.4f)));
    p.Stroke(flask, 4, palette::kInk);
    p.Fill(Shape::RoundRect({C.x - 20, C.y - 66, 40, 14}, 5), palette::kPurple);
    // A small skull on the glass.
    Vec2 skull{C.x, C.y + 26};
    p.Fill(Shape::Circle(skull, 15).Union(Shape::RoundRect({skull.x - 9, skull.y + 6, 18, 14}, 4)),
           palette::kCream);
    for (float dx : {-6.0f, 6.0f}) p.Fill(Shape::Circle({skull.x + dx, skull.y - 1}, 4.5f), palette::kInk);
    p.Fill(Shape::Ellipse({C.x - 18, C.y - 6}, {7, 14}), Color(1, 1, 1, 0.45f));
}

void Blocker(Painter& p) {
    Rect box{18, 18, S - 36, S - 36};
    Shape block = Shape::RoundRect(box, 16);
    p.Fill(block.Translated({0, 5}), Color(0, 0, 0, 0.35f));
    p.Fill(block, Paint::Linear({0, box.y}, Lighten(palette::kSteel, 0.2f), {0, box.y + box.height},
                                palette::kSteelDark));
    Shape bars =
        Shape::Capsule({box.x + 22, box.y + 22}, {box.x + box.width - 22, box.y + box.height - 22}, 9)
            .Union(Shape::Capsule({box.x + box.width - 22, box.y + 22}, {box.x + 22, box.y + box.height - 22},
                                  9));
    p.Fill(bars, Darken(palette::kSteel, 0.35f));
    p.Stroke(Shape::RoundRect({box.x + 10, box.y + 10, box.width - 20, box.height - 20}, 10), 4,
             Darken(palette::kSteel, 0.3f));
    // The rivets must follow the bars: their centres lie about 11 pixels from the bar ends, less
    // than the radii 9 + 6, so the two overlap.
    for (float x : {box.x + 14, box.x + box.width - 14})
        for (float y : {box.y + 14, box.y + box.height - 14}) {
            p.Fill(Shape::Circle({x, y}, 6), Lighten(palette::kSteel, 0.4f));
            p.Stroke(Shape::Circle({x, y}, 6), 2, palette::kSteelDark);
        }
    p.Stroke(block, 5, palette::kInk);
}

void Empty(Painter& p, bool dashed) {
    Shape hole = Shape::RoundRect({14, 14, S - 28, S - 28}, 20);
    if (dashed) {
        // Dashes: the outline cut by a cross-hatch of gaps.
        Shape gaps =
            Shape([](Vec2 q) { return std::fabs(std::fmod(q.x + q.y + 400.0f, 28.0f) - 14.0f) - 6.0f; },
                  {0, 0, S, S});
        p.Fill(hole, Color(1, 1, 1, 0.08f));
        // The stripe function is negative, that is inside, for 12 of every 28 pixels along x + y.
        // A sum of 34 gives 434 mod 28 = 14 and the value -6, a dash; a sum of 20 gives 0 and the
        // value 8, a gap. Adding 400 keeps fmod's argument positive near the origin.
        p.Fill(hole.Outline(5).Intersect(gaps), Color(1, 1, 1, 0.6f));
        return;
    }
    p.Fill(hole, Color(0, 0, 0, 0.28f));
    p.Stroke(hole, 3, Color(1, 1, 1, 0.14f));
}

}  // namespace

Pixmap Symbol(const std::string& key) {
    static const char* gems[] = {"ltblue", "green", "dkblue", "red", "purple", "heart"};
    Pixmap out(kSymbolSize, kSymbolSize);
    Painter p(out);
    if (std::find(std::begin(gems), std::end(gems), key) != std::end(gems)) {
        Color base = key == "heart" ? palette::kHeart : ColorOfKey(key);
        Gem(p, SymbolShape(key), base);
    } else if (key == "bomb") {
        Bomb(p);
    } else if (key == "slime") {
        Slime(p);
    } else if (key == "poison") {
        Poison(p);
    } else if (key == "blocker") {
        Blocker(p);
    } else if (key == "empty" || key == "emptyTest") {
        Empty(p, key == "emptyTest");
    } else {
        // An unknown key drops the prepared canvas and returns a default Pixmap.
        return {};
    }
    out.BleedEdges();
    return out;
}

Pixmap Lit(const Pixmap& base, Color glow) {
    const int w = base.width(), h = base.height();
    // A blurred copy of the outline makes the halo: three box blurs come close to a gaussian.
    std::vector<float> alpha(static_cast<size_t>(w) * h), tmp(alpha.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) alpha[static_cast<size_t>(y) * w + x] = base.At(x, y).a / 255.0f;
    // The blur reaches r pixels per pass: a width of 240 gives r = 10, a window of 21 pixels and a
    // reach of 30 after three passes. The minimum of 2 keeps a halo on small pictures.
    const int r = std::max(2, w / 24);
    for (int pass = 0; pass < 3; ++pass) {
        // Rows are averaged into tmp and columns back into alpha, because averaging in place would
        // read values already blurred. Clamped indexes repeat the border pixels, so the divisor
        // stays 2 * r + 1.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                float sum = 0;
                for (int k = -r; k <= r; ++k)
                    sum += alpha[static_cast<size_t>(y) * w + std::clamp(x + k, 0, w - 1)];
                tmp[static_cast<size_t>(y) * w + x] = sum / (2 * r + 1);
            }
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                float sum = 0;
                for (int k = -r; k <= r; ++k)
                    sum += tmp[static_cast<size_t>(std::clamp(y + k, 0, h - 1)) * w + x];
                alpha[static_cast<size_t>(y) * w + x] = sum / (2 * r + 1);
            }
    }
    Pixmap out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The gain thickens the faint halo: 0.2 becomes 0.36, and from about 0.56 upwards it
            // is solid.
            float a = std::min(1.0f, alpha[static_cast<size_t>(y) * w + x] * 1.8f);
            Rgba& px = out.At(x, y);
            // The halo goes down first and the brightened picture over it. The result has the size
            // of base, so the halo shows only where base leaves a transparent margin.
            BlendOver(px, glow.WithAlpha(glow.a * a));
            Rgba src = base.At(x, y);
            if (src.a) BlendOver(px, Lighten(src.ToColor(), 0.3f));
        }
    out.BleedEdges();
    return out;
}

}  // namespace engine::art
