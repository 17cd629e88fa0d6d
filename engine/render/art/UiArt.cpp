// Interface pictures: item icons, frames, bars, stars, badges, switches, buttons, map nodes, panels
// and backgrounds.
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/render/art/Art.h"

namespace engine::art {

namespace {

using namespace palette;

// Passes straight on to Painted, which runs draw before it returns. The lambdas given to it can
// therefore capture the caller's parameters by reference.
Pixmap Canvas(int w, int h, const std::function<void(Painter&, float w, float h)>& draw) {
    return Painted(w, h, draw);
}

// A rounded panel with a vertical gradient, a light top edge and a dark rim.
void Panel(Painter& p, Rect r, float radius, Color top, Color bottom, Color rim, float rimWidth) {
    // The shadow is the panel itself lowered by rimWidth, so a caller has to leave at least that
    // much free below r. Button, for example, ends its panel 8 pixels above the edge and uses a
    // rim of 4.
    Shape s = Shape::RoundRect(r, radius);
    p.Fill(s.Translated({0, rimWidth}), Color(0, 0, 0, 0.3f));
    p.Fill(s, Paint::Linear({0, r.y}, top, {0, r.y + r.height}, bottom));
    // The light strip is inset by more than the rim's width and covers the top 35 percent of the
    // height, so the rim stroked afterwards does not cut into it.
    p.Fill(Shape::RoundRect({r.x + rimWidth * 1.5f, r.y + rimWidth, r.width - rimWidth * 3, r.height * 0.35f},
                            radius * 0.7f),
           Color(1, 1, 1, 0.12f));
    p.Stroke(s, rimWidth, rim);
}

void StarShape(Painter& p, float size, bool filled) {
    // The centre is moved down by 3 percent of the size because a five-pointed star reaches
    // further towards its single point than towards the pair of points opposite.
    Vec2 c{size / 2, size / 2 + size * 0.03f};
    Shape star = Shape::Star(c, 5, size * 0.44f, size * 0.2f, 0, size * 0.03f);
    // Filled and empty stars share one outline, so one can replace or cover the other without a
    // shift. The glow belongs to the filled star alone and is painted before it, leaving just the
    // part outside the star visible.
    if (filled) {
        p.Glow(star, size * 0.06f, kGold.WithAlpha(0.6f));
        p.Fill(star, Paint::Linear({0, 0}, Lighten(kGold, 0.4f), {0, size}, Darken(kGold, 0.25f)));
        p.Stroke(star, size * 0.04f, Darken(kGold, 0.6f));
        p.Fill(Shape::Ellipse({c.x - size * 0.08f, c.y - size * 0.12f}, {size * 0.07f, size * 0.04f}),
               Color(1, 1, 1, 0.6f));
    } else {
        p.Fill(star, Color(0.12f, 0.14f, 0.22f, 0.75f));
        p.Stroke(star, size * 0.04f, kSteelDark);
    }
}

Pixmap Frame(Color c, int size, float width) {
    return Canvas(size, size, [&](Painter& p, float w, float) {
        // This is the middle line of the band, inset by half the band's width plus 2 pixels. For
        // size 300 and width 22 the line lies 13 pixels in, and the band covers 2 to 24 pixels
        // from the edge, which keeps room for the outer rim. The area within the band stays
        // transparent.
        Shape outer =
            Shape::RoundRect({width / 2 + 2, width / 2 + 2, w - width - 4, w - width - 4}, w * 0.14f);
        Shape band = outer.Outline(width);
        p.Fill(band.Translated({0, 3}), Color(0, 0, 0, 0.35f));
        p.Fill(band, Paint::Linear({0, 0}, Lighten(c, 0.35f), {0, w}, Darken(c, 0.3f)));
        // Growing and shrinking the middle line by half the width finds the band's outer and inner
        // edges, which are stroked separately to give them different colours.
        p.Stroke(outer.Grown(width / 2), 3, kInk);
        p.Stroke(outer.Grown(-width / 2), 3, Darken(c, 0.55f));
    });
}

Pixmap HealthBar(Color c) {
    return Canvas(256, 40, [&](Painter& p, float w, float h) {
        // The radius is half of the bar's height of 36, so both ends are full half circles.
        Shape bar = Shape::RoundRect({2, 2, w - 4, h - 4}, h / 2 - 2);
        // Deep enough behind a white number to read it.
        p.Fill(bar, Paint::Linear({0, 0}, Lighten(c, 0.15f), {0, h}, Darken(c, 0.35f)));
        p.Fill(Shape::RoundRect({10, 6, w - 20, h * 0.25f}, h * 0.12f), Color(1, 1, 1, 0.25f));
    });
}

Pixmap RarityBadge(Color c, int size, int sides) {
    return Canvas(size, size, [&](Painter& p, float w, float) {
        Vec2 centre{w / 2, w / 2};
        // Zero sides stands for a circle, as a polygon cannot have none. Interface asks for it
        // with "smNumber_" and for six sides with "levelNumber_".
        Shape s = sides ? Shape::RegularPolygon(centre, sides, w * 0.44f, 30, w * 0.04f)
                        : Shape::Circle(centre, w * 0.45f);
        p.Fill(s.Translated({0, 3}), Color(0, 0, 0, 0.35f));
        // Deep enough behind a white number to read it.
        p.Fill(s, Paint::Radial(centre - Vec2{w * 0.15f, w * 0.15f}, w * 0.7f, Darken(c, 0.1f),
                                Darken(c, 0.45f)));
        p.Stroke(s, w * 0.05f, Darken(c, 0.6f));
        p.Stroke(s.Grown(-w * 0.09f), w * 0.02f, Color(1, 1, 1, 0.35f));
    });
}

Pixmap Cameo(Color c) {
    return Canvas(300, 300, [&](Painter& p, float w, float) {
        Vec2 centre{w / 2, w / 2};
        // Only a ring is painted, 18 pixels wide around a radius of 126, so whatever lies behind
        // the picture shows through its middle.
        Shape ring = Shape::Circle(centre, w * 0.42f).Outline(w * 0.06f);
        p.Fill(ring.Translated({0, 4}), Color(0, 0, 0, 0.35f));
        p.Fill(ring, Paint::Linear({0, 0}, Lighten(c, 0.45f), {0, w}, Darken(c, 0.3f)));
        p.Stroke(ring, 3, Darken(c, 0.6f));
        // Four gems sit on the ring's middle line. Their radius of 15 against the ring's half
        // width of 9 makes them stand out beyond it.
        for (Vec2 q : CirclePoints(centre, w * 0.42f, 4, 0)) {
            Shape gem = Shape::RegularPolygon(q, 4, w * 0.05f, 0, 2);
            p.Fill(gem, Lighten(c, 0.6f));
            p.Stroke(gem, 2, kInk);
        }
    });
}

Pixmap Switch(bool on) {
    return Canvas(200, 96, [&](Painter& p, float w, float h) {
        Color c = on ? Color::FromBytes(76, 186, 86) : kSteelDark;
        // The panel's radius is half its own height, which makes it a pill with round ends for the
        // knob to sit in.
        Panel(p, {4, 8, w - 8, h - 16}, (h - 16) / 2, Lighten(c, 0.2f), Darken(c, 0.2f), kInk, 4);
        // The knob centre is at x = 148 when on and x = 52 when off, mirrored about the middle of
        // the 200-pixel canvas. Its radius of 36 leaves 4 pixels to the pill's edge.
        float knobX = on ? w - h / 2 - 4 : h / 2 + 4;
        Shape knob = Shape::Circle({knobX, h / 2}, h / 2 - 12);
        p.Fill(knob, Paint::Linear({0, 0}, Color::White(), {0, h}, Color::FromBytes(200, 204, 214)));
        p.Stroke(knob, 3, kInk);
        // The word goes on the side the knob has left free: centred at x = 72 for "ON" and x = 128
        // for "OFF".
        p.Text(on ? "ON" : "OFF", {on ? w * 0.36f : w * 0.64f, h / 2}, 30, Color::White(), true, 2, kInk);
    });
}

Pixmap Button(Color c, int w, int h) {
    return Canvas(w, h, [&](Painter& p, float fw, float fh) {
        // The rounding follows the height, so a low button gets tighter corners. The 8 pixels left
        // below hold the rim and the shadow.
        Panel(p, {4, 4, fw - 8, fh - 12}, fh * 0.3f, Lighten(c, 0.25f), Darken(c, 0.2f), kInk, 4);
    });
}

// A level node of the map; its centre stays clear for the level's number.
Pixmap Node(const std::string& kind) {
    return Canvas(140, 140, [&](Painter& p, float w, float) {
        Vec2 c{w / 2, w / 2};
        // A kind other than the two named here gets the neutral panel colour; Interface uses that
        // for "nextNode".
        Color base = kind == "bossNode"        ? kRed
                     : kind == "completedNode" ? Color::FromBytes(76, 176, 86)
                                               : kPanelLight;
        // The horns must come before the disc. Their inner corners lie about 45 and 51 pixels from
        // the centre, inside the disc's radius of 56, so the disc covers their roots and just the
        // tips stand out.
        if (kind == "bossNode")
            // Horns mark the boss.
            for (float side : {-1.0f, 1.0f})
                p.Fill(Shape::Polygon({{c.x + side * 24, c.y - 38},
                                       {c.x + side * 50, c.y - 66},
                                       {c.x + side * 44, c.y - 26}},
                                      2),
                       kCream);
        Shape disc = Shape::Circle(c, w * 0.4f);
        p.Fill(disc.Translated({0, 5}), Color(0, 0, 0, 0.35f));
        // Deep enough behind the white level number to read it.
        p.Fill(disc, Paint::Radial(c - Vec2{14, 16}, w * 0.55f, Lighten(base, 0.1f), Darken(base, 0.45f)));
        p.Stroke(disc, 5, kInk);
        if (kind == "completedNode") {
            // A small tick on the rim: done.
            Vec2 t{c.x + 36, c.y + 36};
            // The spot's centre is about 51 pixels from the node's centre, close to the rim at 56,
            // which keeps the tick away from the number in the middle.
            p.Fill(Shape::Circle(t, 17), kInk);
            p.Fill(Shape::Capsule({t.x - 9, t.y}, {t.x - 3, t.y + 7}, 3.5f)
                       .Union(Shape::Capsule({t.x - 3, t.y + 7}, {t.x + 9, t.y - 7}, 3.5f)),
                   Color::White());
        }
    });
}

// A padlock over a locked level's node.
Pixmap Lock() {
    return Canvas(96, 96, [](Painter& p, float w, float) {
        Vec2 c{w / 2, w / 2};
        // The bow is a ring of radius 18 and thickness 9 with its lower half cut away; two
        // capsules of radius 4.5, the same thickness, continue it as straight legs. The cut has to
        // come before the unions or it would remove the legs too.
        Shape shackle = Shape::Circle({c.x, c.y - 14}, 18)
                            .Outline(9)
                            .Subtract(Shape::RoundRect({c.x - 40, c.y - 14, 80, 60}, 0))
                            .Union(Shape::Capsule({c.x - 18, c.y - 14}, {c.x - 18, c.y}, 4.5f))
                            .Union(Shape::Capsule({c.x + 18, c.y - 14}, {c.x + 18, c.y}, 4.5f));
        p.Fill(shackle, kSteelDark);
        // The body starts 6 pixels above where the legs end, and being painted later it hides
        // their round ends.
        Shape body = Shape::RoundRect({c.x - 30, c.y - 6, 60, 46}, 9);
        p.Fill(body, Paint::Linear({0, c.y - 6}, kGold, {0, c.y + 40}, Darken(kGold, 0.35f)));
        p.Stroke(body, 4, kInk);
        p.Fill(Shape::Circle({c.x, c.y + 12}, 6).Union(Shape::Capsule({c.x, c.y + 12}, {c.x, c.y + 26}, 3)),
               kInk);
    });
}

// A key without a branch leaves the canvas unpainted rather than failing, so the item list in
// Interface decides what may come here. A new item has to be added in both places.
Pixmap Item(const std::string& key) {
    return Canvas(128, 128, [&](Painter& p, float w, float) {
        Vec2 c{w / 2, w / 2};
        if (key == "donut") {
            Shape ring = Shape::Circle(c, 50).Subtract(Shape::Circle(c, 18));
            p.Fill(ring.Translated({0, 4}), Color(0, 0, 0, 0.3f));
            p.Fill(ring, Color::FromBytes(214, 150, 82));
            Shape icing = Shape::Circle({c.x, c.y - 3}, 44).Subtract(Shape::Circle({c.x, c.y - 3}, 22));
            p.Fill(icing, Paint::Linear({0, 0}, Color::FromBytes(255, 150, 196), {0, w},
                                        Color::FromBytes(220, 80, 150)));
            Color sprinkles[] = {kGold, kLtblue, Color::White(), kGreen};
            auto spots = CirclePoints(c, 33, 9, 12);
            // Nine sprinkles lie at radius 33, midway between the icing's 22 and 44, and are
            // raised by 3 pixels as the icing is. The four colours repeat, so numbers 0, 4 and 8
            // are gold.
            for (size_t i = 0; i < spots.size(); ++i) {
                Vec2 q = spots[i] - Vec2{0, 3};
                p.Fill(Shape::Capsule(q - Vec2{4, 2}, q + Vec2{4, 2}, 2.5f), sprinkles[i % 4]);
            }
            p.Stroke(ring, 4, kInk);
        } else if (key == "medicine") {
            Shape gem = Shape::Polygon({{c.x, 8}, {c.x + 40, 44}, {c.x, w - 8}, {c.x - 40, 44}}, 3);
            Color cyan = Color::FromBytes(80, 220, 230);
            p.Glow(gem, 8, cyan.WithAlpha(0.5f));
            p.Fill(gem, Paint::Linear({c.x - 40, 0}, Lighten(cyan, 0.5f), {c.x + 40, w}, Darken(cyan, 0.4f)));
            // The lighter upper facet shares the gem's top and side corners but ends at y = 52,
            // which draws the folded edge of a cut stone.
            p.Fill(Shape::Polygon({{c.x, 8}, {c.x + 40, 44}, {c.x, 52}, {c.x - 40, 44}}),
                   Color(1, 1, 1, 0.3f));
            p.Stroke(gem, 4, kInk);
        } else if (key == "damage") {
            // A sword, point up.
            Shape blade =
                Shape::Polygon({{c.x, 6}, {c.x + 11, 22}, {c.x + 11, 84}, {c.x - 11, 84}, {c.x - 11, 22}}, 1);
            // The guard starts at y = 82 and the blade ends at 84, while the grip starts at 92 and
            // the guard ends at 94. These overlaps of 2 pixels close the joints when the parts are
            // painted in this order.
            Shape guard = Shape::RoundRect({c.x - 32, 82, 64, 12}, 5);
            Shape grip = Shape::RoundRect({c.x - 7, 92, 14, 26}, 4);
            p.Fill(blade, Paint::Linear({c.x - 11, 0}, Color::White(), {c.x + 11, 0}, kSteel));
            p.Stroke(blade, 4, kInk);
            p.Fill(guard, kGold);
            p.Stroke(guard, 4, kInk);
            p.Fill(grip, kWood);
            p.Stroke(grip, 4, kInk);
        } else if (key == "health" || key == "recovery") {
            Shape heart = Shape::Heart({c.x, c.y + 2}, 104);
            // Both hearts share one outline; the colour and the white cross added below for
            // "recovery" tell them apart.
            Color red = key == "health" ? Color::FromBytes(226, 52, 64) : kHeart;
            p.Fill(heart.Translated({0, 4}), Color(0, 0, 0, 0.3f));
            p.Fill(heart, Paint::Radial({c.x - 18, c.y - 18}, 80, Lighten(red, 0.45f), Darken(red, 0.25f)));
            p.Stroke(heart, 4, kInk);
            if (key == "recovery")
                p.Fill(Shape::Capsule({c.x, c.y - 18}, {c.x, c.y + 18}, 7)
                           .Union(Shape::Capsule({c.x - 18, c.y}, {c.x + 18, c.y}, 7)),
                       Color::White());
        } else if (key == "cost") {
            // The hole is cut from the handle before the bell is joined on. Cut from the union
            // instead, it would also take a bite out of the bell, which begins at y = 52 while the
            // hole reaches 54.
            Shape handle = Shape::Circle({c.x, 40}, 26).Subtract(Shape::Circle({c.x, 40}, 14));
            Shape bell =
                Shape::Polygon({{c.x - 30, 52}, {c.x + 30, 52}, {c.x + 50, 116}, {c.x - 50, 116}}, 6);
            p.Fill(handle.Union(bell), Paint::Linear({0, 0}, kSteel, {0, w}, kSteelDark));
            p.Stroke(handle.Union(bell), 4, kInk);
            p.Text("kg", {c.x, 90}, 30, Color::White(), true, 2, kInk);
        } else if (key == "helpButton") {
            Shape disc = Shape::Circle(c, 54);
            p.Fill(disc, Paint::Radial(c - Vec2{16, 16}, 80, Lighten(kLtblue, 0.4f), Darken(kLtblue, 0.3f)));
            p.Stroke(disc, 5, kInk);
            p.Text("?", {c.x, c.y + 2}, 72, Color::White(), true, 3, kInk);
        } else if (key == "upgradeSmall") {
            Color green = Color::FromBytes(76, 186, 86);
            Shape disc = Shape::Circle(c, 54);
            p.Fill(disc, Paint::Radial(c - Vec2{16, 16}, 80, Lighten(green, 0.4f), Darken(green, 0.3f)));
            p.Stroke(disc, 5, kInk);
            Shape arrow = Shape::Polygon({{c.x, 24},
                                          {c.x + 32, 62},
                                          {c.x + 13, 62},
                                          {c.x + 13, 100},
                                          {c.x - 13, 100},
                                          {c.x - 13, 62},
                                          {c.x - 32, 62}},
                                         2);
            p.Fill(arrow, Color::White());
            p.Stroke(arrow, 3, kInk);
        } else if (key == "delay") {
            // An hourglass.
            Shape glass = Shape::Polygon({{c.x - 34, 16},
                                          {c.x + 34, 16},
                                          {c.x + 6, c.y},
                                          {c.x + 34, w - 16},
                                          {c.x - 34, w - 16},
                                          {c.x - 6, c.y}},
                                         3);
            // The glass is half transparent and comes first, so the sand painted over it keeps its
            // full colour. The outline follows, and the wooden caps come last to cover the glass's
            // flat ends.
            p.Fill(glass, Color(0.85f, 0.95f, 1.0f, 0.5f));
            p.Fill(Shape::Polygon({{c.x - 22, w - 20}, {c.x + 22, w - 20}, {c.x, c.y + 12}}), kGold);
            p.Fill(Shape::Polygon({{c.x - 18, 28}, {c.x + 18, 28}, {c.x, c.y - 6}}), kGold);
            p.Stroke(glass, 4, kInk);
            p.Fill(Shape::RoundRect({c.x - 44, 6, 88, 12}, 5)
                       .Union(Shape::RoundRect({c.x - 44, w - 18, 88, 12}, 5)),
                   kWood);
        } else if (key == "shield") {
            Shape shield = Shape::Polygon(
                {{c.x, 8}, {c.x + 48, 22}, {c.x + 42, 76}, {c.x, w - 6}, {c.x - 42, 76}, {c.x - 48, 22}}, 3);
            p.Glow(shield, 8, Color(0.6f, 0.85f, 1.0f, 0.6f));
            p.Fill(shield, Paint::Linear({0, 0}, Lighten(kLtblue, 0.5f), {0, w}, kDkblue));
            // Shrinking the shield by 12 pixels gives an inner line that follows its outline all
            // the way round.
            p.Stroke(shield.Grown(-12), 4, Color(1, 1, 1, 0.6f));
            p.Stroke(shield, 5, kInk);
        } else if (key == "check") {
            // The dark rim is the same tick grown by 4 pixels and painted first. A change to the
            // strokes has to be made in both copies, or the rim no longer fits.
            p.Fill(Shape::Capsule({22, 66}, {50, 94}, 11)
                       .Union(Shape::Capsule({50, 94}, {106, 30}, 11))
                       .Grown(4),
                   kInk);
            p.Fill(Shape::Capsule({22, 66}, {50, 94}, 11).Union(Shape::Capsule({50, 94}, {106, 30}, 11)),
                   Color::FromBytes(86, 206, 96));
        } else if (key == "noMatch") {
            Shape x =
                Shape::Capsule({28, 28}, {100, 100}, 11).Union(Shape::Capsule({100, 28}, {28, 100}, 11));
            // The grown copy goes underneath, so 4 dark pixels remain visible all around the
            // cross.
            p.Fill(x.Grown(4), kInk);
            p.Fill(x, Color::FromBytes(230, 64, 56));
        } else if (key == "pointerArrow") {
            // A fat arrow pointing up.
            Shape arrow = Shape::Polygon({{c.x, 8},
                                          {c.x + 50, 62},
                                          {c.x + 20, 62},
                                          {c.x + 20, 118},
                                          {c.x - 20, 118},
                                          {c.x - 20, 62},
                                          {c.x - 50, 62}},
                                         4);
            p.Glow(arrow, 6, Color(1, 1, 1, 0.6f));
            p.Fill(arrow, Paint::Linear({0, 0}, Color::FromBytes(255, 226, 90), {0, w}, kGold));
            p.Stroke(arrow, 5, kInk);
        } else if (key == "dragFinger") {
            // A hand with its index finger up; the fingertip is the point it touches.
            Shape finger = Shape::Capsule({c.x - 6, 16}, {c.x - 6, 70}, 13);
            Shape palm = Shape::RoundRect({c.x - 30, 58, 58, 56}, 20)
                             .Union(Shape::Capsule({c.x + 10, 66}, {c.x + 10, 80}, 11))
                             .Union(Shape::Capsule({c.x + 26, 72}, {c.x + 26, 86}, 10))
                             .Union(Shape::Capsule({c.x - 30, 78}, {c.x - 44, 62}, 10));
            Shape hand = finger.Union(palm);
            // Fingers, thumb and palm are one union, so the rim grown from it surrounds the whole
            // hand and draws no lines between the fingers.
            p.Fill(hand.Grown(5), kInk);
            p.Fill(hand, Paint::Linear({0, 0}, Color::FromBytes(255, 236, 214), {0, w},
                                       Color::FromBytes(236, 190, 150)));
        } else if (key == "badge") {
            Shape disc = Shape::Circle(c, 50);
            p.Fill(disc, Paint::Radial(c - Vec2{14, 14}, 70, Lighten(kRed, 0.4f), Darken(kRed, 0.2f)));
            p.Stroke(disc, 6, Color::White());
        } else if (key == "softDot") {
            // The outer colour is white with zero alpha, so the dot fades in opacity alone; a
            // black outer colour would turn the fading edge grey.
            p.Fill(Shape::Circle(c, 62), Paint::Radial(c, 62, Color::White(), Color(1, 1, 1, 0)));
        } else if (key == "circle") {
            p.Fill(Shape::Circle(c, 62), Color::White());
        } else if (key == "swipeArrow") {
            // Pointing right: a shaft and a head.
            Shape arrow =
                Shape::Polygon({{10, 50}, {70, 50}, {70, 22}, {120, 64}, {70, 106}, {70, 78}, {10, 78}}, 6);
            // The rim adds 5 pixels beyond the tip at x = 120, which still fits on the 128-pixel
            // canvas.
            p.Fill(arrow.Grown(5), kInk);
            p.Fill(arrow, Paint::Linear({0, 30}, Color::White(), {0, 100}, kCream));
        }
    });
}

// A ribbon with folded tails and the words across it.
Pixmap MultiAttackBanner() {
    return Canvas(720, 200, [](Painter& p, float w, float h) {
        const float top = 40;
        const float bottom = h - 40;
        // Each tail runs inwards to 120 pixels from its side while the band begins at 70, so 50
        // pixels lie hidden behind it. The corner at 44 makes the notch in the tail's end, and the
        // right tail mirrors the left through w - x.
        Shape tails = Shape::Polygon({{8, top + 26},
                                      {120, top + 26},
                                      {120, bottom + 22},
                                      {8, bottom + 22},
                                      {44, (top + bottom) / 2 + 24}},
                                     4)
                          .Union(Shape::Polygon({{w - 8, top + 26},
                                                 {w - 120, top + 26},
                                                 {w - 120, bottom + 22},
                                                 {w - 8, bottom + 22},
                                                 {w - 44, (top + bottom) / 2 + 24}},
                                                4));
        p.Fill(tails, Darken(kRed, 0.35f));
        p.Stroke(tails, 5, kInk);
        Shape band = Shape::RoundRect({70, top, w - 140, bottom - top}, 18);
        p.Glow(band, 14, kGold.WithAlpha(0.55f));
        p.Fill(band, Paint::Linear({0, top}, Lighten(kRed, 0.35f), {0, bottom}, Darken(kRed, 0.2f)));
        p.Fill(Shape::RoundRect({86, top + 8, w - 172, (bottom - top) * 0.3f}, 10), Color(1, 1, 1, 0.18f));
        p.Stroke(band, 6, kGold);
        // The gold line is 6 wide and centred on the band's edge, so its outer side lies 3 pixels
        // out. Growing the band by 3 puts the dark line exactly there.
        p.Stroke(band.Grown(3), 3, kInk);
        p.Text("MULTI-ATTACK!", {w / 2, (top + bottom) / 2 + 2}, 58, Color::White(), true, 5, kInk);
    });
}

// The final wave's sign: a warning plate with the word on it.
Pixmap BossSign() {
    return Canvas(360, 320, [](Painter& p, float w, float h) {
        Vec2 c{w / 2, h / 2};
        // A turn of 22.5 degrees is half the step between two corners of an octagon, which puts
        // flat sides rather than corners at the top and bottom. The radius of 144 leaves 16 pixels
        // to the canvas edge for the glow.
        Shape plate = Shape::RegularPolygon(c, 8, h * 0.45f, 22.5f, 10);
        p.Glow(plate, 16, Color(1, 0.35f, 0.25f, 0.6f));
        p.Fill(plate, Paint::Radial(c - Vec2{30, 40}, h * 0.7f, Lighten(kRed, 0.35f), Darken(kRed, 0.35f)));
        p.Stroke(plate.Grown(-16), 5, Color(1, 1, 1, 0.7f));
        p.Stroke(plate, 7, kInk);
        p.Text("BOSS", {c.x, c.y + 2}, 96, Color::White(), true, 6, kInk);
    });
}

Pixmap Crate() {
    return Canvas(256, 256, [](Painter& p, float w, float) {
        Rect box{20, 28, w - 40, w - 48};
        Shape body = Shape::RoundRect(box, 12);
        p.Fill(body.Translated({0, 8}), Color(0, 0, 0, 0.35f));
        p.Fill(body, Paint::Linear({0, box.y}, Lighten(kWood, 0.2f), {0, box.y + box.height},
                                   Darken(kWood, 0.25f)));
        for (int i = 1; i < 4; ++i) {
            // Multiplying first keeps this in floating point; i / 4 on its own would be an integer
            // division and give 0. The joints fall at y = 80, 132 and 184.
            float y = box.y + box.height * i / 4;
            p.Fill(Shape::Capsule({box.x + 8, y}, {box.x + box.width - 8, y}, 2), Darken(kWood, 0.45f));
        }
        // The brace is painted before the border boards below, which overlap its ends and make it
        // look fitted behind them.
        Shape brace =
            Shape::Capsule({box.x + 26, box.y + 26}, {box.x + box.width - 26, box.y + box.height - 26}, 12);
        p.Fill(brace, Lighten(kWood, 0.1f));
        p.Stroke(brace, 3, Darken(kWood, 0.5f));
        p.Stroke(Shape::RoundRect({box.x + 12, box.y + 12, box.width - 24, box.height - 24}, 8), 10,
                 Darken(kWood, 0.1f));
        for (float x : {box.x + 18, box.x + box.width - 18})
            for (float y : {box.y + 18, box.y + box.height - 18}) p.Fill(Shape::Circle({x, y}, 6), kSteel);
        p.Stroke(body, 6, kInk);
    });
}

Pixmap Smudge(int index) {
    return Canvas(160, 160, [&](Painter& p, float w, float) {
        Vec2 c{w / 2, w / 2};
        // Fixed blob placements per index: the same smudge on every run.
        Shape blot = Shape::Circle(c, 30 + index * 3);
        // Index 1 gives six blobs and index 5 gives ten. The remainders only scatter the values:
        // for index 1 the first blob lies at 53 degrees, distance 22 + 17 = 39, with radius 10 + 7
        // = 17. Distance stays at most 51 and radius at most 23, so no blob reaches beyond 74 of
        // the 80 pixels available.
        for (int i = 0; i < 5 + index; ++i) {
            float a = static_cast<float>(i * 137 + index * 53) * kDegToRad;
            float d = 22.0f + static_cast<float>((i * 29 + index * 17) % 30);
            float r = 10.0f + static_cast<float>((i * 13 + index * 7) % 14);
            blot = blot.Union(Shape::Circle({c.x + d * std::cos(a), c.y + d * std::sin(a)}, r));
        }
        p.Fill(blot, Color::FromBytes(92, 70, 48, 170));
        // A copy shrunk by 14 pixels darkens the middle and leaves a lighter border; both layers
        // are translucent.
        p.Fill(blot.Grown(-14), Color::FromBytes(70, 52, 36, 120));
    });
}

Pixmap Portraitless(bool owned) {
    return Canvas(280, 340, [&](Painter& p, float w, float h) {
        // The owned version is a bare panel with nothing in the middle, so it returns before the
        // silhouette is painted.
        if (owned) {
            Panel(p, {6, 6, w - 12, h - 16}, 28, Lighten(kPanelLight, 0.25f), kPanel, kInk, 5);
            return;
        }
        Panel(p, {6, 6, w - 12, h - 16}, 28, kPanel, kNight, kInk, 5);
        // Head and shoulders overlap, from y = 177 to about 185. Filled as one union they take the
        // translucent white once; two separate fills would show a brighter patch there.
        Shape ghost = Shape::Circle({w / 2, h * 0.38f}, 56)
                          .Union(Shape::RoundRect({w / 2 - 70, h * 0.52f, 140, 90}, 30));
        p.Fill(ghost, Color(1, 1, 1, 0.12f));
        p.Text("?", {w / 2, h * 0.4f}, 96, Color(1, 1, 1, 0.5f));
    });
}

// Thin lines of a square grid of `cell` pixels over a w by h picture.
Shape GridLines(float cell, float w, float h) {
    return Shape(
        [cell](Vec2 q) {
            // fmod finds the place within a cell, and subtracting half the cell gives the distance
            // from its centre line. What is left of half is then the distance to the nearest grid
            // line.
            float half = cell / 2;
            float dx = std::fabs(std::fmod(q.x, cell) - half), dy = std::fabs(std::fmod(q.y, cell) - half);
            // The smaller of the two distances decides, so a point near a vertical or a horizontal
            // line counts as inside. With a cell of 64, x = 64 gives 0 - 0.8, on a line; the lines
            // come out 1.6 pixels wide.
            return std::min(half - dx, half - dy) - 0.8f;
        },
        {0, 0, w, h});
}

// Backgrounds are drawn at half the design size and shown at full size.
Pixmap Backdrop(const std::string& key) {
    return Canvas(576, 1024, [&](Painter& p, float w, float h) {
        if (key == "Jail") {
            p.Fill(Shape::RoundRect({0, 0, w, h}, 0),
                   Paint::Linear({0, 0}, Color::FromBytes(70, 72, 84), {0, h}, Color::FromBytes(30, 30, 38)));
            // Bricks: a row pattern, half a brick offset on every other row.
            Shape mortar(
                [](Vec2 q) {
                    // Rows are 48 pixels high and bricks 96 wide. Odd rows look up the pattern
                    // half a brick further on, so their upright joints fall in the middle of the
                    // bricks above and below.
                    float row = std::floor(q.y / 48.0f);
                    float x = q.x + (static_cast<int>(row) % 2 ? 48.0f : 0.0f);
                    float dx = std::fabs(std::fmod(x, 96.0f) - 48.0f);
                    float dy = std::fabs(std::fmod(q.y, 48.0f) - 24.0f);
                    // Negative within 2.5 pixels of a joint, which makes the mortar 5 wide. At
                    // (48, 60) the row is 1, x becomes 96 and dx = 48, giving -2.5: mortar. At
                    // (48, 12) in row 0 the nearest joint is 12 pixels away, giving 9.5: brick.
                    return std::min(48.0f - dx, 24.0f - dy) - 2.5f;
                },
                {0, 0, w, h});
            p.Fill(mortar, Color(0, 0, 0, 0.35f));
        } else if (key == "JailBars") {
            // No wall is filled in this branch, so the gaps between the bars stay transparent and
            // the picture can lie over another one. Eight bars stand at x = 36 to 540, and they
            // run 20 pixels past top and bottom to keep their rounded ends out of sight.
            for (float x = 36; x < w; x += 72) {
                Shape bar = Shape::RoundRect({x - 10, -20, 20, h + 40}, 10);
                p.Fill(bar, Paint::Linear({x - 10, 0}, kSteel, {x + 10, 0}, Color::FromBytes(40, 42, 52)));
                p.Stroke(bar, 3, kInk);
            }
            // The rails come after the bars and so cross in front of them; they too overrun the
            // picture's sides to hide their ends.
            for (float y : {h * 0.2f, h * 0.8f}) {
                Shape rail = Shape::RoundRect({-10, y - 14, w + 20, 28}, 8);
                p.Fill(rail, Paint::Linear({0, y - 14}, kSteel, {0, y + 14}, kSteelDark));
                p.Stroke(rail, 3, kInk);
            }
        } else if (key == "Bedroom") {
            p.Fill(Shape::RoundRect({0, 0, w, h}, 0), Paint::Linear({0, 0}, Color::FromBytes(250, 214, 170),
                                                                    {0, h}, Color::FromBytes(204, 146, 112)));
            p.Fill(Shape::RoundRect({0, h * 0.72f, w, h * 0.28f}, 0),
                   Paint::Linear({0, h * 0.72f}, kWood, {0, h}, Darken(kWood, 0.4f)));
            Shape window = Shape::RoundRect({w * 0.18f, h * 0.12f, w * 0.64f, h * 0.3f}, 14);
            p.Fill(window, Paint::Linear({0, h * 0.12f}, Color::FromBytes(120, 190, 250), {0, h * 0.42f},
                                         Color::FromBytes(210, 236, 255)));
            p.Stroke(window, 12, Color::White());
            // The bars cross at 0.27 h, the middle of a window that spans 0.12 h to 0.42 h.
            p.Fill(Shape::Capsule({w / 2, h * 0.12f}, {w / 2, h * 0.42f}, 5)
                       .Union(Shape::Capsule({w * 0.18f, h * 0.27f}, {w * 0.82f, h * 0.27f}, 5)),
                   Color::White());
            // The bed covers 0.6 h to 0.76 h and the floor starts at 0.72 h, so the bed stands on
            // the floor with the wall behind it.
            Shape bed = Shape::RoundRect({w * 0.08f, h * 0.6f, w * 0.84f, h * 0.16f}, 24);
            p.Fill(bed, Color::FromBytes(110, 150, 220));
            p.Fill(Shape::RoundRect({w * 0.12f, h * 0.56f, w * 0.26f, h * 0.07f}, 20), Color::White());
            // Stroked after the pillow, so the bed's upper edge is drawn across it.
            p.Stroke(bed, 5, Darken(kWood, 0.5f));
        } else if (key == "battleBackground") {
            p.Fill(Shape::RoundRect({0, 0, w, h}, 0),
                   Paint::Linear({0, 0}, Color::FromBytes(36, 54, 100), {0, h}, kNight));
            // A cell of 64 divides both 576 and 1024, so the grid ends in whole cells at each
            // side.
            p.Fill(GridLines(64, w, h), Color(1, 1, 1, 0.05f));
        } else {
            // menuBackground
            p.Fill(Shape::RoundRect({0, 0, w, h}, 0),
                   Paint::Radial({w / 2, h * 0.35f}, h * 0.8f, kPanelLight, kNight));
        }
    });
}

// Organ kinds and the tint of the battle backdrop inside each.
struct OrganBackdrop {
    // Becomes the middle part of the picture's key, so changing a name here changes the keys that
    // can be asked for.
    const char* organ;
    Color tint;
};
// The order of the entries is the order in which OrganBattleBackdropKeys lists them.
constexpr OrganBackdrop kOrganBackdrops[] = {
    {"kidney", Color::FromBytes(120, 52, 58)},  {"heart", Color::FromBytes(132, 30, 52)},
    {"brain", Color::FromBytes(138, 84, 126)},  {"tooth", Color::FromBytes(92, 110, 132)},
    {"eyeball", Color::FromBytes(64, 96, 140)}, {"lungs", Color::FromBytes(140, 70, 92)},
};
// Bounds the variant loops in both the key list and the lookup, which count from 1.
// OrganBattleBackdrop tests for 1 and 2 and draws vessels otherwise, so a higher count would
// repeat the vessels until a new pattern is added there.
constexpr int kOrganBackdropVariants = 3;

// A battle backdrop inside an organ: its tint fading into the night at the bottom, under one of three
// patterns (tissue cells, a fine grid, vessels running across).
Pixmap OrganBattleBackdrop(Color tint, int variant) {
    return Canvas(576, 1024, [&](Painter& p, float w, float h) {
        p.Fill(Shape::RoundRect({0, 0, w, h}, 0),
               Paint::Linear({0, 0}, Lighten(tint, 0.15f), {0, h}, kNight));
        if (variant == 1) {
            Shape cells(
                [](Vec2 q) {
                    // Cells sit in squares of 72 pixels, and odd rows are shifted by half a
                    // square. Row 0 has centres at x = 36, 108 and so on, row 1 at x = 0, 72 and
                    // so on, which packs them like a honeycomb.
                    float row = std::floor(q.y / 72.0f);
                    float x = q.x + (static_cast<int>(row) % 2 ? 36.0f : 0.0f);
                    float dx = std::fmod(x, 72.0f) - 36.0f, dy = std::fmod(q.y, 72.0f) - 36.0f;
                    // The distance to the square's centre less 26 makes discs of radius 26, with
                    // 20 pixels between neighbours in a row.
                    return std::sqrt(dx * dx + dy * dy) - 26.0f;
                },
                {0, 0, w, h});
            p.Fill(cells, Color(1, 1, 1, 0.06f));
        } else if (variant == 2) {
            p.Fill(GridLines(48, w, h), Color(1, 1, 1, 0.05f));
        } else {
            for (int i = 0; i < 5; ++i) {
                // The five vessels are spread evenly from 0.12 h to 0.88 h.
                float y = h * (0.12f + 0.19f * static_cast<float>(i));
                Shape vessel(
                    [y, i](Vec2 q) {
                        // The vessel follows a sine wave that swings 26 pixels up and down, and i
                        // shifts the wave so that neighbours do not run in parallel. Half its
                        // thickness is 7 for even i and 10 for odd. Together these reach at most
                        // 36 pixels from y, within the 48 allowed by the bounds below; a larger
                        // swing needs larger bounds.
                        return std::fabs(q.y - y - 26.0f * std::sin(q.x / 70.0f + static_cast<float>(i))) -
                               7.0f - 3.0f * static_cast<float>(i % 2);
                    },
                    {0, y - 48, w, 96});
                p.Fill(vessel, Lighten(tint, 0.3f).WithAlpha(0.22f));
            }
        }
    });
}

}  // namespace

// Both the key list and the lookup in Interface build their names here, so the two cannot drift
// apart. Organ "heart" with variant 2 gives "battleBackground_heart_2".
std::string OrganBattleBackdropKey(const std::string& organ, int variant) {
    return "battleBackground_" + organ + "_" + std::to_string(variant);
}

// Yields 18 keys, three for each of the six organs, with an organ's variants next to each other.
std::vector<std::string> OrganBattleBackdropKeys() {
    std::vector<std::string> keys;
    for (const OrganBackdrop& backdrop : kOrganBackdrops)
        for (int v = 1; v <= kOrganBackdropVariants; ++v)
            keys.push_back(OrganBattleBackdropKey(backdrop.organ, v));
    return keys;
}

// Sets up the canvas and hands draw its size as floats, so fractions of w and h need no casts.
// BleedEdges works on the finished pixels and therefore has to come after draw. The draw function
// is not kept once the call returns.
Pixmap Painted(int w, int h, const std::function<void(Painter&, float w, float h)>& draw) {
    Pixmap out(w, h);
    Painter p(out);
    draw(p, static_cast<float>(w), static_cast<float>(h));
    out.BleedEdges();
    return out;
}

// Tries the names family by family and paints the first match; comparisons are exact, so the order
// of the families does not change the result. Each call paints again, so a caller that needs a
// picture repeatedly should keep it. An unknown key falls through to a default Pixmap.
Pixmap Interface(const std::string& key) {
    static const char* colours[] = {"ltblue", "green", "dkblue", "red", "purple"};
    static const char* rarities[] = {"common", "uncommon", "rare", "epic"};
    for (const char* c : colours) {
        // The band is set separately for each size: 22 of 300 pixels and 14 of 200, both close to
        // 7 percent of the width.
        if (key == std::string(c) + "Frame") return Frame(ColorOfKey(c), 300, 22);
        if (key == std::string(c) + "FrameSm") return Frame(ColorOfKey(c), 200, 14);
        if (key == std::string("enemyHealthBarFill_") + c) return HealthBar(ColorOfKey(c));
    }
    for (const char* r : rarities) {
        if (key == std::string("smNumber_") + r) return RarityBadge(ColorOfRarity(r), 96, 0);
        if (key == std::string("levelNumber_") + r) return RarityBadge(ColorOfRarity(r), 128, 6);
        if (key == std::string("cameo_") + r) return Cameo(ColorOfRarity(r));
    }
    for (int i = 1; i <= 5; ++i)
        if (key == "smudge" + std::to_string(i)) return Smudge(i);
    for (const char* suffix : {"", "Preview", "EndLevel"}) {
        // The suffix is turned into a string because comparing two char pointers would compare
        // addresses, not text. The plain and "Preview" stars are 96 pixels wide, "EndLevel" ones
        // 160.
        int size = std::string(suffix) == "EndLevel" ? 160 : 96;
        if (key == std::string("filledStar") + suffix)
            return Canvas(size, size, [](Painter& p, float w, float) { StarShape(p, w, true); });
        if (key == std::string("emptyStar") + suffix)
            return Canvas(size, size, [](Painter& p, float w, float) { StarShape(p, w, false); });
    }
    // Only names on this list reach Item, which would return a blank canvas for others.
    static const char* items[] = {"donut",        "medicine",   "damage",       "health", "recovery",
                                  "cost",         "helpButton", "upgradeSmall", "delay",  "shield",
                                  "check",        "noMatch",    "badge",        "circle", "softDot",
                                  "pointerArrow", "dragFinger", "swipeArrow"};
    for (const char* item : items)
        if (key == item) return Item(key);
    if (key == "crate") return Crate();
    if (key == "multiAttackBanner") return MultiAttackBanner();
    if (key == "bossSign") return BossSign();
    if (key == "settingOn" || key == "settingOff") return Switch(key == "settingOn");
    if (key == "smallGreyButton") return Button(kSteel, 300, 110);
    if (key == "smallBlueButton") return Button(kLtblue, 300, 110);
    // A green deep enough behind a white label.
    if (key == "button") return Button(Color::FromBytes(40, 130, 56), 400, 140);
    if (key == "bossNode" || key == "completedNode" || key == "nextNode") return Node(key);
    if (key == "lock") return Lock();
    if (key == "heroBoxBG" || key == "missingBot") return Portraitless(key == "heroBoxBG");
    if (key == "panel")
        return Canvas(400, 400, [](Painter& p, float w, float h) {
            Panel(p, {6, 6, w - 12, h - 16}, 36, kPanelLight, kPanel, kInk, 6);
        });
    if (key == "dialogFrame")
        return Canvas(800, 600, [](Painter& p, float w, float h) {
            // The panel ends at y = 588 and its shadow 8 pixels lower at 596, still on the
            // 600-pixel canvas.
            Panel(p, {8, 8, w - 16, h - 20}, 48, kCream, Color::FromBytes(226, 214, 190), kInk, 8);
        });
    // Solid white to its edges, so it is built directly without Painter or BleedEdges.
    if (key == "white") return Pixmap(8, 8, Rgba{255, 255, 255, 255});
    // Backdrop paints the menu background for a name it does not test for, so this check keeps
    // unknown keys away from it.
    if (key == "Jail" || key == "JailBars" || key == "Bedroom" || key == "battleBackground" ||
        key == "menuBackground")
        return Backdrop(key);
    // Looks for the organ and variant by rebuilding each possible key, which avoids having to take
    // the name apart. These keys are longer than the plain "battleBackground" tested above, so the
    // two do not clash.
    for (const OrganBackdrop& backdrop : kOrganBackdrops)
        for (int v = 1; v <= kOrganBackdropVariants; ++v)
            if (key == OrganBattleBackdropKey(backdrop.organ, v))
                return OrganBattleBackdrop(backdrop.tint, v);
    return {};
}

// A loud checkerboard with a question mark, made to differ plainly from the pictures painted
// above. It takes no key and is the same on each call.
Pixmap Placeholder() {
    return Canvas(128, 128, [](Painter& p, float w, float) {
        // Sixteen squares of 32 pixels; an odd sum of column and row gets the bright colour, so
        // squares that share a side differ.
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                p.Fill(Shape::RoundRect({x * w / 4, y * w / 4, w / 4, w / 4}, 0),
                       (x + y) % 2 ? Color::FromBytes(255, 0, 200) : Color::FromBytes(40, 0, 40));
        p.Text("?", {w / 2, w / 2}, 72, Color::White(), true, 4, Color::Black());
    });
}

}  // namespace engine::art
