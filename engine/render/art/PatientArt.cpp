// The patients of the body picker and their healed organs.
#include <algorithm>
#include <cmath>

#include "engine/render/art/Art.h"

namespace engine::art {

namespace {

using namespace palette;

// Paints organs and patients with fixed pixel measures, y downwards. HealedOrgan and SickOrgan
// share DrawOrgan, which picks the organ by name and centres it in a 256 pixel square; the sick
// one then has its finished pixels recoloured by Sicken. Patient and GirlPatient only choose
// colours and leave the 512 pixel figure to DrawPatient. Shapes are painted back to front, and
// edges are bled last, once the colours are final.
constexpr Color kFlesh = Color::FromBytes(240, 120, 130);

void Kidney(Painter& p, Vec2 c) {
    // The circle bites the hollow out of the right side: the ellipse reaches 70 from the centre,
    // the cut comes in to 78 - 42 = 36.
    Shape bean = Shape::Ellipse({c.x, c.y}, {70, 100}).Subtract(Shape::Circle({c.x + 78, c.y}, 42));
    p.Fill(bean, Paint::Radial(c - Vec2{20, 30}, 120, Color::FromBytes(220, 110, 100),
                               Color::FromBytes(150, 50, 56)));
    p.Stroke(bean, 6, kInk);
    // Comes after the outline so that the tube lies over the rim as it leaves the hollow.
    p.Fill(Shape::Capsule({c.x + 30, c.y}, {c.x + 90, c.y + 20}, 10), Color::FromBytes(120, 150, 230));
}

void Heart(Painter& p, Vec2 c) {
    // The vessels go first, so the heart painted next covers their lower ends.
    p.Fill(Shape::Capsule({c.x - 20, c.y - 60}, {c.x - 30, c.y - 110}, 14)
               .Union(Shape::Capsule({c.x + 20, c.y - 60}, {c.x + 40, c.y - 104}, 12)),
           Color::FromBytes(120, 150, 230));
    Shape heart = Shape::Heart({c.x, c.y + 10}, 200);
    p.Fill(heart, Paint::Radial(c - Vec2{30, 30}, 140, Color::FromBytes(250, 110, 110),
                                Color::FromBytes(170, 30, 48)));
    p.Stroke(heart, 6, kInk);
    p.Fill(Shape::Ellipse(c - Vec2{40, 30}, {22, 12}), Color(1, 1, 1, 0.45f));
}

void Brain(Painter& p, Vec2 c) {
    Shape brain = Shape::Ellipse(c, {105, 80});
    // Eight bumps whose far edges lie 70 + 34 = 104 from the centre. They bulge well past the
    // ellipse above and below, where it reaches 80, and hardly at the sides, where it reaches 105.
    for (Vec2 q : CirclePoints(c, 70, 8, 10)) brain = brain.Union(Shape::Circle(q, 34));
    p.Fill(brain, Paint::Radial(c - Vec2{30, 30}, 140, Color::FromBytes(255, 190, 200),
                                Color::FromBytes(220, 110, 140)));
    for (int i = 0; i < 5; ++i) {
        // Folds at 35 pixel steps from -70 to 70 about the centre. Odd ones start 20 lower and end
        // 20 higher, so long and short folds alternate.
        float x = c.x - 70 + i * 35.0f;
        p.Fill(Shape::Capsule({x, c.y - 40 + (i % 2) * 20.0f}, {x + 18, c.y + 30 - (i % 2) * 20.0f}, 3.5f),
               Color::FromBytes(190, 80, 110));
    }
    p.Fill(Shape::Capsule({c.x, c.y - 100}, {c.x, c.y + 100}, 3.5f), Color::FromBytes(190, 80, 110));
    // The outline comes after the folds so that it runs over the ends of the midline.
    p.Stroke(brain, 6, kInk);
}

void Tooth(Painter& p, Vec2 c) {
    // The points run clockwise from the upper left corner. The one at c.y + 30 is the notch
    // between the two roots, which end at c.y + 100.
    Shape tooth = Shape::Polygon({{c.x - 80, c.y - 80},
                                  {c.x + 80, c.y - 80},
                                  {c.x + 70, c.y + 10},
                                  {c.x + 50, c.y + 100},
                                  {c.x + 20, c.y + 100},
                                  {c.x, c.y + 30},
                                  {c.x - 20, c.y + 100},
                                  {c.x - 50, c.y + 100},
                                  {c.x - 70, c.y + 10}},
                                 18);
    p.Fill(tooth,
           Paint::Linear({0, c.y - 100}, Color::White(), {0, c.y + 110}, Color::FromBytes(214, 220, 236)));
    p.Stroke(tooth, 6, kInk);
    p.Fill(Shape::Ellipse({c.x - 40, c.y - 60}, {18, 10}), Color(0.8f, 0.9f, 1.0f, 0.9f));
}

void Eyeball(Painter& p, Vec2 c) {
    Shape ball = Shape::Circle(c, 100);
    p.Fill(ball, Paint::Radial(c - Vec2{30, 30}, 140, Color::White(), Color::FromBytes(214, 220, 236)));
    for (int i = 0; i < 6; ++i) {
        // The 0.3 radians turn the whole ring of veins. Each runs inwards from radius 95 to 60
        // while turning another 0.2, so it slants and stops short of the iris at 46.
        float a = i * 60.0f * kDegToRad + 0.3f;
        p.Fill(Shape::Capsule(c + Vec2{std::cos(a) * 95, std::sin(a) * 95},
                              c + Vec2{std::cos(a + 0.2f) * 60, std::sin(a + 0.2f) * 60}, 2.5f),
               Color::FromBytes(230, 90, 90));
    }
    p.Fill(Shape::Circle(c, 46),
           Paint::Radial(c, 46, Color::FromBytes(120, 200, 120), Color::FromBytes(40, 120, 60)));
    p.Fill(Shape::Circle(c, 22), kInk);
    p.Fill(Shape::Circle(c - Vec2{14, 14}, 9), Color::White());
    p.Stroke(ball, 6, kInk);
}

void Lungs(Painter& p, Vec2 c) {
    // The windpipe and its branches are one shape, painted before the lobes so that these cover
    // the branches' ends.
    p.Fill(Shape::Capsule({c.x, c.y - 110}, {c.x, c.y - 30}, 12)
               .Union(Shape::Capsule({c.x, c.y - 30}, {c.x - 40, c.y}, 8))
               .Union(Shape::Capsule({c.x, c.y - 30}, {c.x + 40, c.y}, 8)),
           Color::FromBytes(230, 230, 240));
    for (float side : {-1.0f, 1.0f}) {
        // Each lobe's inner edge is 55 - 48 = 7 from the middle, which leaves a gap of 14 for the
        // windpipe to show.
        Shape lobe = Shape::Ellipse({c.x + side * 55, c.y + 20}, {48, 95});
        p.Fill(lobe, Paint::Radial({c.x + side * 45, c.y - 20}, 120, Color::FromBytes(255, 170, 180),
                                   Color::FromBytes(210, 90, 110)));
        p.Stroke(lobe, 6, kInk);
    }
}

// Draws the organ of a kind centred on c; false for an unknown kind.
bool DrawOrgan(Painter& p, const std::string& kind, Vec2 c) {
    // Names must match exactly. An organ added here gains its healed and its sick picture
    // together, as both callers come through this function.
    if (kind == "kidney")
        Kidney(p, c);
    else if (kind == "heart")
        Heart(p, c);
    else if (kind == "brain")
        Brain(p, c);
    else if (kind == "tooth")
        Tooth(p, c);
    else if (kind == "eyeball")
        Eyeball(p, c);
    else if (kind == "lungs")
        Lungs(p, c);
    else
        return false;
    return true;
}

// Sickens a drawn organ: its colours drained toward a bilious olive, with bruised blotches and green
// specks of the bad bots' slime that stay inside its outline.
void Sicken(Pixmap& organ) {
    const Color bile = Color::FromBytes(128, 142, 70);
    for (int y = 0; y < organ.height(); ++y)
        for (int x = 0; x < organ.width(); ++x) {
            Rgba& px = organ.At(x, y);
            // Transparent pixels are left alone, so the background stays clear.
            if (px.a == 0) continue;
            Color c = px.ToColor();
            // The weights add up to 1, so grey stays within 0 to 1 and white keeps a grey of 1.
            float grey = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
            // Keeps 30 percent of each channel's distance from grey. For (0.8, 0.4, 0.2) grey is
            // 0.498, and red falls from 0.8 to about 0.59.
            Color drained(grey + (c.r - grey) * 0.3f, grey + (c.g - grey) * 0.3f, grey + (c.b - grey) * 0.3f,
                          c.a);
            // Moves 45 percent of the way to an olive that is scaled by the pixel's own grey, so
            // light and shade survive. The factor 1.6 cannot overflow: at grey 1 the largest
            // channel is 142 / 255 * 1.6, about 0.89. Both colours carry the same alpha, so the
            // outline does not change.
            px = Rgba::From(Lerp(drained,
                                 Color(bile.r * grey * 1.6f, bile.g * grey * 1.6f, bile.b * grey * 1.6f, c.a),
                                 0.45f));
        }
    struct Blotch {
        Vec2 centre;
        float radius;
        Color color;
    };
    // Centres are pixels of the 256 square, the same for every organ, and so depend on the organ
    // being drawn around (128, 128). A colour's fourth value is the blotch's strength at its
    // middle.
    const Blotch blotches[] = {
        {{96, 104}, 30, Color::FromBytes(92, 60, 88, 150)},
        {{160, 150}, 24, Color::FromBytes(92, 60, 88, 130)},
        {{120, 176}, 14, Color::FromBytes(60, 200, 40, 190)},
        {{170, 96}, 11, Color::FromBytes(60, 200, 40, 190)},
        {{84, 160}, 9, Color::FromBytes(60, 200, 40, 190)},
    };
    for (const Blotch& b : blotches)
        for (int y = static_cast<int>(b.centre.y - b.radius); y <= static_cast<int>(b.centre.y + b.radius);
             ++y)
            for (int x = static_cast<int>(b.centre.x - b.radius);
                 x <= static_cast<int>(b.centre.x + b.radius); ++x) {
                // Keeps At within the picture if a blotch is moved or enlarged so that its square
                // crosses the border.
                if (!organ.Contains(x, y)) continue;
                Rgba& px = organ.At(x, y);
                float distance = (Vec2{x + 0.5f, y + 0.5f} - b.centre).Length();
                // Full strength inside, fading over the last pixel of the radius, and weaker where
                // the organ itself is see-through. At radius 30 and distance 29.6 the cover is
                // 0.4; on a half transparent pixel it is about 0.2.
                float cover = std::clamp(b.radius - distance, 0.0f, 1.0f) * (px.a / 255.0f);
                if (cover <= 0) continue;
                // Only the organ's own pixels take the blotch; its alpha stays.
                uint8_t alpha = px.a;
                BlendOver(px, b.color.WithAlpha(b.color.a * cover));
                px.a = alpha;
            }
}

}  // namespace

Pixmap HealedOrgan(const std::string& kind) {
    Pixmap out(256, 256);
    Painter p(out);
    Vec2 c{128, 128};
    // A soft green halo: the organ is well again.
    p.Glow(Shape::Circle(c, 100), 24, Color(0.5f, 1.0f, 0.6f, 0.5f));
    // The halo is already in the picture by now, so an unknown kind must return a new empty pixmap
    // and not this one.
    if (!DrawOrgan(p, kind, c)) return {};
    out.BleedEdges();
    return out;
}

// Has no halo: Sicken recolours any pixel that is not fully transparent and would turn the halo
// olive too.
Pixmap SickOrgan(const std::string& kind) {
    Pixmap out(256, 256);
    Painter p(out);
    if (!DrawOrgan(p, kind, {128, 128})) return {};
    // Must come before the bleeding. Sicken skips fully transparent pixels, so colours bled into
    // them earlier would stay those of the healthy organ.
    Sicken(out);
    out.BleedEdges();
    return out;
}

namespace {

// Filled by position, so the order of the fields matters to both callers. Patient leaves out the
// last one and gets false.
struct PatientLook {
    Color shirt;
    Color hair;
    Color skin;
    bool girl = false;
};

Pixmap DrawPatient(const PatientLook& look) {
    const Color shirt = look.shirt;
    const Color hairColour = look.hair;
    const Color skin = look.skin;
    Pixmap out(512, 512);
    Painter p(out);
    if (look.girl)
        // Two pigtails behind the head.
        for (float side : {-1.0f, 1.0f}) {
            Shape tail = Shape::Ellipse({256 + side * 138, 230}, {46, 70});
            p.Fill(tail, hairColour);
            p.Stroke(tail, 6, kInk);
        }
    // The shape runs on to y 550, past the picture's 512, so its rounded lower corners are cut off
    // and the shoulders fill the bottom edge.
    Shape body = Shape::RoundRect({96, 330, 320, 220}, 110);
    p.Fill(body, Paint::Linear({0, 330}, Lighten(shirt, 0.2f), {0, 512}, Darken(shirt, 0.3f)));
    p.Stroke(body, 8, kInk);
    // Its top end at y 290 disappears under the head, which reaches down to y 334.
    Shape neck = Shape::RoundRect({220, 290, 72, 70}, 20);
    p.Fill(neck, Darken(skin, 0.1f));
    Shape head = Shape::Ellipse({256, 210}, {108, 124});
    // The back hair goes before the head. At y 150 it is 118 wide to each side and the head only
    // about 94, so a rim of hair remains.
    p.Fill(Shape::Ellipse({256, 150}, {118, 90}), hairColour);
    p.Fill(head, Paint::Radial({226, 180}, 160, Lighten(skin, 0.15f), Darken(skin, 0.15f)));
    // The fringe is clipped to the head grown by 8 pixels, so it meets the outline without
    // spilling beyond it.
    p.Fill(Shape::Ellipse({256, 112}, {104, 48}).Intersect(head.Grown(8)), hairColour);
    p.Stroke(head, 8, kInk);
    for (float x : {216.0f, 296.0f}) {
        p.Fill(Shape::Circle({x, 214}, 13), kInk);
        p.Fill(Shape::Circle({x - 4, 209}, 4), Color::White());
    }
    // Subtracting a larger circle set 20 higher leaves a smile: the lower edges are at y 300 and
    // 284, so it is 16 thick in the middle.
    p.Fill(Shape::Circle({256, 270}, 30).Subtract(Shape::Circle({256, 250}, 34)), kInk);
    // A plaster on the cheek: the patient waits for the bots.
    p.Fill(Shape::RoundRect({296, 240, 44, 20}, 6), Color::FromBytes(250, 230, 200));
    p.Stroke(Shape::RoundRect({296, 240, 44, 20}, 6), 3, Darken(skin, 0.4f));
    if (look.girl) {
        // A bow on top.
        Shape bow = Shape::Polygon({{256, 96}, {206, 66}, {206, 126}}, 8)
                        .Union(Shape::Polygon({{256, 96}, {306, 66}, {306, 126}}, 8))
                        .Union(Shape::Circle({256, 96}, 16));
        p.Fill(bow, Color::FromBytes(240, 90, 140));
        p.Stroke(bow, 5, kInk);
    }
    out.BleedEdges();
    return out;
}

}  // namespace

// Numbers must start at 1, since number - 1 is used as an index. Shirts, hair and skins repeat
// every 6, 5 and 3 patients, so a full combination returns only after 30.
Pixmap Patient(int number) {
    static const Color shirts[] = {kLtblue, kGreen, kDkblue, kRed, kPurple, kGold};
    static const Color hair[] = {Color::FromBytes(230, 230, 230), Color::FromBytes(60, 40, 30),
                                 Color::FromBytes(200, 150, 60), Color::FromBytes(30, 30, 30),
                                 Color::FromBytes(150, 80, 40)};
    const Color skin = number % 3 == 0   ? Color::FromBytes(160, 110, 80)
                       : number % 3 == 1 ? Color::FromBytes(250, 210, 180)
                                         : Color::FromBytes(220, 170, 130);
    // The divisors must match the lengths of the two arrays. Patient 7 takes shirt 6 % 6 = 0, hair
    // 6 % 5 = 1 and, as 7 % 3 is 1, the lightest skin.
    return DrawPatient({shirts[(number - 1) % 6], hair[(number - 1) % 5], skin});
}

Pixmap GirlPatient() {
    return DrawPatient({Color::FromBytes(240, 120, 170), Color::FromBytes(120, 60, 30),
                        Color::FromBytes(250, 210, 180), true});
}

}  // namespace engine::art
