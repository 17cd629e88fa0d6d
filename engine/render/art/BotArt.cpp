// Bot portraits and spare-part icons: each species has its own build, every bot wears its colour.
#include <algorithm>
#include <cmath>

#include "engine/render/art/Art.h"

namespace engine::art {

namespace {

// Draws bots in a design square of 0 to 100 units, y downwards, which a single factor scales to
// the pixels asked for. Portrait derives a skin from one colour and hands it to Body, which paints
// a species back to front, so a later part hides the ends of an earlier one. SpeciesIcon builds
// its first layer from a gear with a small Portrait blended on top, and its other layers from
// plain accent shapes. The enumerators follow the stored species numbers from 1, so their order
// must not change.
enum Species { RETROBOT = 1, WINGSPANNER, DECIMATOR, GREMILLION, SENTINEL, BLOODNAUGHT, PLASMODO, VERDANT };

// Drawing in a 0..100 square scaled to the pixmap.
struct Canvas {
    // Held by reference, so the painter and its pixmap must outlive the canvas.
    Painter& p;
    // Pixels per design unit: a 256 pixel picture has 2.56, which puts P(50, 50) at pixel (128,
    // 128).
    float k;
    Vec2 P(float x, float y) const { return {x * k, y * k}; }
    // For lengths such as radii, outlines and glow widths; P does the same for positions. Values
    // handed straight to the painter must go through one of them.
    float L(float v) const { return v * k; }
    Shape Circle(float x, float y, float r) const { return Shape::Circle(P(x, y), L(r)); }
    Shape Ellipse(float x, float y, float rx, float ry) const {
        return Shape::Ellipse(P(x, y), {L(rx), L(ry)});
    }
    Shape Box(float x, float y, float w, float h, float r) const {
        return Shape::RoundRect({L(x), L(y), L(w), L(h)}, L(r));
    }
    // Points are listed in order around the outline. The rounding is in design units too, so
    // corners keep their look at any size.
    Shape Poly(std::initializer_list<Vec2> pts, float rounding = 0) const {
        std::vector<Vec2> v;
        for (Vec2 q : pts) v.push_back(P(q.x, q.y));
        return Shape::Polygon(std::move(v), L(rounding));
    }
    // The r is a radius, so the bar is twice as thick and its round ends reach r beyond both
    // points. With r 1.5 it is 3 units wide.
    Shape Line(float x0, float y0, float x1, float y1, float r) const {
        return Shape::Capsule(P(x0, y0), P(x1, y1), L(r));
    }
};

// How one bot's colours are used.
struct Skin {
    // SkinFor fills these by position, so a change of order here needs the same change there.
    Color main, light, dark, ink, metal, eye;
};

// Shades a shape from light at its top to dark at its bottom, then outlines it. The outline is in
// design units, while the shape has already been scaled to pixels.
void Part(Canvas& c, const Shape& s, const Skin& skin, Color fill, float outline = 1.6f) {
    // The gradient spans this shape's own bounds, so a small part gets the full range of shading
    // just as a large one does. The bounds are in pixels and must not be scaled again.
    Rect b = s.bounds();
    c.p.Fill(s, Paint::Linear({0, b.y}, Lighten(fill, 0.28f), {0, b.y + b.height}, Darken(fill, 0.22f)));
    c.p.Stroke(s, c.L(outline), skin.ink);
}

// The glow goes down first, then the disc, then a highlight up and to the left. For r 5 at (40,
// 35) the highlight has radius 1.75 and sits at (38.5, 33.5).
void Eye(Canvas& c, float x, float y, float r, const Skin& skin) {
    c.p.Glow(c.Circle(x, y, r), c.L(r * 0.9f), skin.eye.WithAlpha(0.55f));
    c.p.Fill(c.Circle(x, y, r), skin.eye);
    c.p.Fill(c.Circle(x - r * 0.3f, y - r * 0.3f, r * 0.35f), Color::White());
}

void Body(Canvas& c, int species, const Skin& s) {
    // The shadow the bot stands on.
    c.p.Fill(c.Ellipse(50, 93, 30, 5), Color(0, 0, 0, 0.3f));
    switch (species) {
        case RETROBOT:
            Part(c, c.Line(26, 62, 18, 82, 4), s, s.metal);
            Part(c, c.Line(74, 62, 82, 82, 4), s, s.metal);
            Part(c, c.Box(30, 56, 40, 34, 6), s, s.main);
            Part(c, c.Box(40, 64, 20, 12, 3), s, s.dark);
            // Drawn before the head, whose box starts at y 20 and so hides the antenna's foot at y
            // 22.
            Part(c, c.Line(50, 22, 50, 10, 1.5f), s, s.metal);
            Eye(c, 50, 9, 3.5f, s);
            Part(c, c.Box(24, 20, 52, 36, 8), s, s.main);
            c.p.Fill(c.Box(30, 26, 40, 18, 4), s.ink);
            Eye(c, 40, 35, 5, s);
            Eye(c, 60, 35, 5, s);
            for (float x : {38.0f, 46.0f, 54.0f, 62.0f}) c.p.Fill(c.Line(x, 48, x, 52, 1.2f), s.dark);
            break;
        case WINGSPANNER:
            // The wings go before the round body, which spans x 24 to 76 and covers their roots at
            // x 36 and 64.
            Part(c, c.Poly({{36, 50}, {4, 30}, {10, 62}, {34, 66}}, 2), s, s.light);
            Part(c, c.Poly({{64, 50}, {96, 30}, {90, 62}, {66, 66}}, 2), s, s.light);
            Part(c, c.Line(42, 80, 40, 90, 3), s, s.metal);
            Part(c, c.Line(58, 80, 60, 90, 3), s, s.metal);
            Part(c, c.Circle(50, 56, 26), s, s.main);
            c.p.Fill(c.Ellipse(50, 50, 17, 9), s.ink);
            Eye(c, 50, 50, 6, s);
            Part(c, c.Poly({{46, 30}, {50, 18}, {54, 30}}, 1), s, s.metal);
            break;
        case DECIMATOR:
            Part(c, c.Circle(22, 58, 12), s, s.dark);
            Part(c, c.Circle(78, 58, 12), s, s.dark);
            Part(c, c.Poly({{30, 54}, {70, 54}, {62, 90}, {38, 90}}, 2), s, s.main);
            Part(c,
                 c.Poly({{28, 46}, {22, 18}, {38, 26}, {50, 10}, {62, 26}, {78, 18}, {72, 46}, {50, 54}}, 2),
                 s, s.main);
            c.p.Fill(c.Line(32, 36, 68, 36, 5), s.ink);
            // The visor bar has its own fixed red instead of the skin's eye colour, so it looks
            // the same on a bot of any colour. It lies inside the dark slot, 2.5 against 5 in
            // radius.
            c.p.Glow(c.Line(34, 36, 66, 36, 2.5f), c.L(3), Color(1, 0.2f, 0.15f, 0.7f));
            c.p.Fill(c.Line(34, 36, 66, 36, 2.5f), Color::FromBytes(255, 80, 60));
            c.p.Fill(c.Poly({{44, 66}, {56, 66}, {50, 78}}), s.dark);
            break;
        case GREMILLION:
            Part(c, c.Ellipse(50, 78, 18, 13), s, s.main);
            Part(c, c.Poly({{30, 44}, {4, 22}, {24, 58}}, 2), s, s.main);
            Part(c, c.Poly({{70, 44}, {96, 22}, {76, 58}}, 2), s, s.main);
            Part(c, c.Circle(50, 48, 24), s, s.main);
            // These eyes bypass Eye to get whites and dark pupils. Both pupils shift the same way,
            // not mirrored, so the bot looks to one side.
            for (float x : {40.0f, 60.0f}) {
                c.p.Fill(c.Circle(x, 44, 8), Color::White());
                c.p.Stroke(c.Circle(x, 44, 8), c.L(1.2f), s.ink);
                c.p.Fill(c.Circle(x + 1.5f, 45, 4), s.ink);
                c.p.Fill(c.Circle(x, 43, 1.5f), Color::White());
            }
            c.p.Fill(c.Poly({{38, 58}, {62, 58}, {50, 66}}, 1), s.ink);
            c.p.Fill(c.Poly({{42, 58}, {46, 58}, {44, 62}}), Color::White());
            c.p.Fill(c.Poly({{54, 58}, {58, 58}, {56, 62}}), Color::White());
            break;
        case SENTINEL:
            Part(c, c.Box(30, 62, 40, 28, 5), s, s.dark);
            Part(c, c.Line(22, 30, 18, 14, 1.5f), s, s.metal);
            Part(c, c.Line(78, 30, 82, 14, 1.5f), s, s.metal);
            // The ellipse would reach down to y 70; the box cuts it flat at 64. The metal band
            // drawn next spans y 56 to 66 and covers the cut.
            Part(c, c.Ellipse(50, 42, 30, 28).Intersect(c.Box(10, 0, 80, 64, 0)), s, s.main);
            Part(c, c.Box(22, 56, 56, 10, 3), s, s.metal);
            c.p.Fill(c.Circle(50, 38, 13), s.ink);
            Eye(c, 50, 38, 9, s);
            break;
        case BLOODNAUGHT:
            // The horns' lower corners lie within the body box that is painted later, so only the
            // tips show.
            Part(c, c.Poly({{26, 30}, {18, 6}, {38, 24}}, 1.5f), s, s.light);
            Part(c, c.Poly({{74, 30}, {82, 6}, {62, 24}}, 1.5f), s, s.light);
            Part(c, c.Circle(14, 74, 10), s, s.dark);
            Part(c, c.Circle(86, 74, 10), s, s.dark);
            Part(c, c.Box(18, 22, 64, 68, 18), s, s.main);
            c.p.Fill(c.Box(28, 34, 44, 14, 6), s.ink);
            // The inner ends sit 2 units lower than the outer ones, which gives the slits their
            // scowl.
            c.p.Fill(c.Line(34, 41, 45, 43, 2.2f), s.eye);
            c.p.Fill(c.Line(55, 43, 66, 41, 2.2f), s.eye);
            Part(c, c.Box(30, 58, 40, 20, 4), s, s.dark);
            for (float x : {38.0f, 50.0f, 62.0f}) c.p.Fill(c.Line(x, 61, x, 75, 1.3f), s.ink);
            break;
        case PLASMODO: {
            // Joined into one shape so that a single outline runs round the jelly, with no seams
            // where the pieces meet. It does not go through Part because its fill is radial and
            // slightly see-through.
            Shape jelly = c.Circle(50, 46, 28)
                              .Union(c.Ellipse(50, 72, 34, 14))
                              .Union(c.Circle(24, 82, 7))
                              .Union(c.Circle(76, 82, 7));
            c.p.Fill(jelly, Paint::Radial(c.P(40, 34), c.L(60), Lighten(s.main, 0.5f).WithAlpha(0.9f),
                                          Darken(s.main, 0.2f).WithAlpha(0.9f)));
            c.p.Stroke(jelly, c.L(1.6f), s.ink);
            c.p.Glow(c.Circle(50, 60, 8), c.L(10), Color(1, 0.95f, 0.6f, 0.8f));
            c.p.Fill(c.Circle(50, 60, 7), Color::FromBytes(255, 246, 190));
            Eye(c, 40, 40, 5, s);
            Eye(c, 60, 40, 5, s);
            c.p.Fill(c.Ellipse(38, 28, 8, 4), Color(1, 1, 1, 0.5f));
            break;
        }
        case VERDANT:
        // A number outside 1 to 8 ends here as well, so an unknown species gets this build instead
        // of an empty picture.
        default:
            // Leaves and arms keep the palette's green whatever the bot's colour; the head and
            // body boxes wear the colour.
            Part(c, c.Poly({{50, 24}, {30, 4}, {44, 8}}, 1), s, palette::kGreen);
            Part(c, c.Poly({{50, 24}, {72, 2}, {60, 14}}, 1), s, palette::kGreen);
            Part(c, c.Line(28, 60, 14, 80, 3), s, palette::kGreen);
            Part(c, c.Line(72, 60, 86, 80, 3), s, palette::kGreen);
            Part(c, c.Box(32, 58, 36, 32, 10), s, s.main);
            Part(c, c.Box(24, 22, 52, 40, 16), s, s.main);
            Eye(c, 40, 40, 6, s);
            Eye(c, 60, 40, 6, s);
            c.p.Fill(c.Ellipse(50, 53, 7, 2.5f), s.ink);
            c.p.Fill(c.Circle(50, 74, 5), palette::kGreen);
            break;
    }
}

Skin SkinFor(Color color) {
    return {color,         Lighten(color, 0.35f), Darken(color, 0.35f),
            palette::kInk, palette::kSteel,       Color::FromBytes(255, 244, 170)};
}

}  // namespace

Pixmap Portrait(int species, Color color, int size) {
    Pixmap out(size, size);
    Painter p(out);
    // The float divisor keeps the fraction: size 128 gives 1.28, where whole-number division would
    // give 1 and a drawing too small for its picture.
    Canvas c{p, size / 100.0f};
    Body(c, species, SkinFor(color));
    out.BleedEdges();
    return out;
}

// Every layer uses the same 128 pixel square and design units, so the layers line up when stacked.
Pixmap SpeciesIcon(int species, int layer) {
    constexpr int kSize = 128;
    Pixmap out(kSize, kSize);
    Painter p(out);
    Canvas c{p, kSize / 100.0f};
    if (layer == 1) {
        // A gear carrying the species' likeness, in light grey so the bot colour tints it.
        Shape gear = Shape::Star(c.P(50, 50), 10, c.L(46), c.L(38), 0, c.L(2)).Subtract(c.Circle(50, 50, 12));
        p.Fill(gear, Paint::Linear({0, 0}, Color::FromBytes(250, 250, 250), {0, c.L(100)},
                                   Color::FromBytes(190, 190, 196)));
        p.Stroke(gear, c.L(2.5f), Color::FromBytes(70, 72, 80));
        // Whole-number arithmetic: 128 * 6 / 10 makes the face 76 pixels wide. It is blended at x
        // 25 and y 21, the 4 lifting it a little above the gear's middle.
        Pixmap face = Portrait(species, Color::FromBytes(230, 230, 234), kSize * 6 / 10);
        out.Blend(face, kSize * 2 / 10, kSize * 2 / 10 - 4);
    } else {
        // The extra layers of the three heavy species: a coloured visor and a dark detail.
        Color accent = layer == 2 ? Color::FromBytes(255, 90, 60) : palette::kInk;
        switch (species) {
            case DECIMATOR:
                p.Fill(layer == 2 ? c.Line(34, 44, 66, 44, 3) : c.Poly({{40, 14}, {50, 2}, {60, 14}}, 1),
                       accent);
                break;
            case GREMILLION:
                p.Fill(layer == 2 ? c.Circle(42, 46, 3).Union(c.Circle(58, 46, 3))
                                  : c.Poly({{22, 30}, {10, 16}, {28, 22}})
                                        .Union(c.Poly({{78, 30}, {90, 16}, {72, 22}})),
                       accent);
                break;
            case BLOODNAUGHT:
                p.Fill(layer == 2 ? c.Line(40, 46, 46, 47, 2).Union(c.Line(54, 47, 60, 46, 2))
                                  : c.Poly({{30, 30}, {24, 12}, {38, 26}})
                                        .Union(c.Poly({{70, 30}, {76, 12}, {62, 26}})),
                       accent);
                break;
            default:
                // Species without extra layers give an empty pixmap for them, so a caller must
                // expect one. Layer 1 is drawn for any species.
                return {};
        }
    }
    out.BleedEdges();
    return out;
}

}  // namespace engine::art
