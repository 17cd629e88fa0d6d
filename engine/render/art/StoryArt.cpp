// The pictures of the home screen's gift and the reward screens (gift box, experience ring, bot card)
// and of the story views (newscaster, interviewees, speech bubble, interview frame, studio, banner).
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/art/Art.h"

namespace engine::art {

namespace {

using namespace palette;

// Painted in layers from back to front, since a later Fill covers what lies below it: shadow, box,
// lid, ribbon, bow, then the outlines. Positions are fractions of the 256-pixel canvas, while
// corner radii, shadow offset and line widths are plain pixels and would not scale with it.
Pixmap GiftBox() {
    return Painted(256, 256, [](Painter& p, float w, float h) {
        const Color red = Color::FromBytes(214, 64, 82);
        Shape box = Shape::RoundRect({w * 0.16f, h * 0.42f, w * 0.68f, h * 0.5f}, 12);
        Shape lid = Shape::RoundRect({w * 0.1f, h * 0.3f, w * 0.8f, h * 0.16f}, 10);
        p.Fill(box.Translated({0, 6}), Color(0, 0, 0, 0.3f));
        p.Fill(box, Paint::Linear({0, h * 0.42f}, red, {0, h * 0.92f}, Darken(red, 0.35f)));
        p.Fill(lid, Paint::Linear({0, h * 0.3f}, Lighten(red, 0.2f), {0, h * 0.46f}, red));
        // The ribbon crosses box and lid; the bow sits on top.
        Shape ribbon = Shape::RoundRect({w * 0.44f, h * 0.3f, w * 0.12f, h * 0.62f}, 3);
        // The ribbon runs from the lid's top edge at 0.3 h to the box's bottom edge at 0.92 h, so
        // moving either edge means changing the ribbon as well. Its gradient goes from left to
        // right, which makes the band look slightly rounded.
        p.Fill(ribbon,
               Paint::Linear({w * 0.44f, 0}, Lighten(kGold, 0.3f), {w * 0.56f, 0}, Darken(kGold, 0.2f)));
        Shape bow = Shape::Ellipse({w * 0.36f, h * 0.22f}, {w * 0.13f, h * 0.08f})
                        .Union(Shape::Ellipse({w * 0.64f, h * 0.22f}, {w * 0.13f, h * 0.08f}));
        p.Fill(bow, kGold);
        p.Stroke(bow, 4, Darken(kGold, 0.6f));
        p.Fill(Shape::Circle({w / 2, h * 0.26f}, w * 0.06f), Darken(kGold, 0.15f));
        // Stroked after the ribbon so that the dark rims run across it. The lid follows the box
        // because the two overlap between 0.42 h and 0.46 h.
        p.Stroke(box, 5, kInk);
        p.Stroke(lid, 5, kInk);
        p.Fill(Shape::RoundRect({w * 0.14f, h * 0.32f, w * 0.26f, h * 0.04f}, 4), Color(1, 1, 1, 0.35f));
    });
}

// The ring's fill: a gold band; the track behind it: a dark band around a disc for the level number.
Pixmap Ring(bool track) {
    // Both pictures take the same centre and band radii from w, so the fill laid over the track
    // covers its band exactly.
    return Painted(256, 256, [track](Painter& p, float w, float) {
        Vec2 c{w / 2, w / 2};
        Shape band = Shape::Circle(c, w * 0.47f).Subtract(Shape::Circle(c, w * 0.36f));
        if (track) {
            // At 0.48 w this disc is a little wider than the band at 0.47 w, so it stays visible
            // as a thin dark rim, and again as a dark line between the band's inner edge at 0.36 w
            // and the inner disc at 0.34 w.
            p.Fill(Shape::Circle(c, w * 0.48f), kInk);
            p.Fill(band, kPanel);
            p.Fill(Shape::Circle(c, w * 0.34f), Paint::Radial(c, w * 0.34f, kPanelLight, kNight));
            p.Stroke(Shape::Circle(c, w * 0.34f), 3, kSteelDark);
        } else {
            p.Fill(band, Paint::Linear({0, 0}, Lighten(kGold, 0.35f), {0, w}, Darken(kGold, 0.2f)));
        }
    });
}

Pixmap RewardCard() {
    return Painted(300, 400, [](Painter& p, float w, float h) {
        // The card ends 10 pixels above the canvas edge and its shadow lies 6 lower, which leaves
        // 4 pixels free. The dark window below fills y = 22 to 270, so the last 120 pixels of the
        // card stay cream.
        Shape card = Shape::RoundRect({6, 6, w - 12, h - 16}, 28);
        p.Fill(card.Translated({0, 6}), Color(0, 0, 0, 0.3f));
        p.Fill(card, Paint::Linear({0, 0}, kCream, {0, h}, Color::FromBytes(222, 208, 182)));
        p.Fill(Shape::RoundRect({22, 22, w - 44, h * 0.62f}, 18),
               Paint::Radial({w / 2, h * 0.3f}, w * 0.6f, kPanelLight, kNight));
        p.Stroke(card, 6, kInk);
    });
}

// One person from the chest up: the head over a body in a shirt, with hair and an optional tie.
struct Person {
    // People are built by position, so the order of these four colours matters: swapping two of
    // them still compiles but recolours each person. A cap is painted in the hair colour too.
    Color skin, hair, shirt, accent;
    // 0: short hair, 1: long hair, 2: a cap.
    int hairStyle;
    bool tie;
};

// The h given here sets the vertical positions and need not be the canvas height; a smaller value
// moves the figure up to leave room below. The layers depend on their order: body, collar, neck,
// long hair, face, then hair or cap and the features.
void DrawPerson(Painter& p, float w, float h, const Person& who) {
    const float cx = w / 2;
    // The body reaches down to 1.15 h, so on a canvas of height h its rounded lower corners and
    // bottom outline fall outside the picture.
    Shape body = Shape::RoundRect({w * 0.12f, h * 0.55f, w * 0.76f, h * 0.6f}, w * 0.2f);
    p.Fill(body, Paint::Linear({0, h * 0.55f}, Lighten(who.shirt, 0.15f), {0, h}, Darken(who.shirt, 0.3f)));
    p.Stroke(body, 5, kInk);
    // Collar, and a tie or a badge in the accent colour.
    p.Fill(Shape::Polygon({{cx - w * 0.14f, h * 0.56f}, {cx, h * 0.68f}, {cx + w * 0.14f, h * 0.56f}}),
           Color::White());
    if (who.tie)
        p.Fill(Shape::Polygon({{cx - w * 0.04f, h * 0.62f},
                               {cx + w * 0.04f, h * 0.62f},
                               {cx + w * 0.06f, h * 0.86f},
                               {cx, h * 0.92f},
                               {cx - w * 0.06f, h * 0.86f}},
                              2),
               who.accent);
    else
        p.Fill(Shape::Circle({cx + w * 0.2f, h * 0.72f}, w * 0.05f), who.accent);
    // The neck overlaps the collar below, and the face drawn later hides its upper end, so no gap
    // can open between head and shirt.
    p.Fill(Shape::RoundRect({cx - w * 0.07f, h * 0.44f, w * 0.14f, h * 0.14f}, 6), Darken(who.skin, 0.15f));
    Vec2 head{cx, h * 0.33f};
    // The head is sized from the width alone, so it keeps its proportions when a caller passes a
    // reduced h.
    const float r = w * 0.2f;
    // Long hair goes in before the face so that it hangs behind it. Style 1 also takes the else
    // branch further down, which adds the same fringe that short hair has.
    if (who.hairStyle == 1)
        p.Fill(Shape::RoundRect({head.x - r * 1.15f, head.y - r * 1.05f, r * 2.3f, r * 2.4f}, r), who.hair);
    Shape face = Shape::Ellipse(head, {r, r * 1.1f});
    p.Fill(face, who.skin);
    p.Stroke(face, 5, kInk);
    if (who.hairStyle == 2) {
        // The rectangle cuts the ellipse off flat at 0.4 r above the head's centre, giving the cap
        // a straight lower edge; the peak then sticks out to the right.
        Shape cap =
            Shape::Ellipse({head.x, head.y - r * 0.55f}, {r * 1.05f, r * 0.6f})
                .Intersect(Shape::RoundRect({head.x - r * 1.2f, head.y - r * 1.3f, r * 2.4f, r * 0.9f}, 0));
        p.Fill(cap, who.hair);
        p.Fill(Shape::RoundRect({head.x, head.y - r * 0.5f, r * 1.3f, r * 0.18f}, r * 0.09f), who.hair);
    } else {
        // The second ellipse is cut out to bare the forehead: in the middle the hair ends 0.65 r
        // above the centre, while at the sides it comes down beside the temples.
        Shape hair = Shape::Ellipse({head.x, head.y - r * 0.6f}, {r * 1.05f, r * 0.65f})
                         .Subtract(Shape::Ellipse({head.x, head.y - r * 0.05f}, {r * 0.85f, r * 0.6f}));
        p.Fill(hair, who.hair);
    }
    for (float side : {-1.0f, 1.0f}) {
        p.Fill(Shape::Circle({head.x + side * r * 0.38f, head.y + r * 0.05f}, r * 0.12f), kInk);
        // The gleams sit at 0.34 r against the pupils' 0.38 r, so both move slightly towards the
        // nose.
        p.Fill(Shape::Circle({head.x + side * r * 0.34f, head.y}, r * 0.04f), Color::White());
    }
    p.Fill(Shape::Capsule({head.x - r * 0.3f, head.y + r * 0.52f}, {head.x + r * 0.3f, head.y + r * 0.52f},
                          r * 0.07f),
           Darken(who.skin, 0.5f));
}

Pixmap Newscaster() {
    return Painted(400, 500, [](Painter& p, float w, float h) {
        // With h scaled to 430 of 500 pixels the body ends near y = 495. The desk starts at y =
        // 390 and is painted afterwards, so it hides the body's lower edge and the tip of the tie.
        DrawPerson(p, w, h * 0.86f,
                   {Color::FromBytes(240, 196, 160), Color::FromBytes(70, 48, 36),
                    Color::FromBytes(40, 58, 110), Color::FromBytes(200, 40, 50), 0, true});
        // The news desk in front, with the microphone on it.
        Shape desk = Shape::RoundRect({0, h * 0.78f, w, h * 0.22f}, 18);
        p.Fill(desk, Paint::Linear({0, h * 0.78f}, kPanelLight, {0, h}, kPanel));
        p.Stroke(desk, 5, kInk);
        p.Fill(Shape::RoundRect({w * 0.06f, h * 0.84f, w * 0.88f, h * 0.05f}, 8), Color(1, 1, 1, 0.18f));
        p.Fill(Shape::Capsule({w * 0.7f, h * 0.8f}, {w * 0.66f, h * 0.66f}, 6), kSteelDark);
        p.Fill(Shape::Ellipse({w * 0.655f, h * 0.64f}, {w * 0.04f, w * 0.05f}), kInk);
    });
}

Pixmap Interviewee(int number) {
    static const Person people[] = {
        {Color::FromBytes(198, 140, 100), Color::FromBytes(30, 24, 22), Color::FromBytes(76, 160, 96),
         Color::FromBytes(246, 192, 58), 1, false},
        {Color::FromBytes(250, 214, 182), Color::FromBytes(214, 170, 80), Color::FromBytes(236, 236, 240),
         Color::FromBytes(49, 137, 207), 0, true},
        {Color::FromBytes(150, 100, 70), Color::FromBytes(180, 60, 40), Color::FromBytes(131, 74, 172),
         Color::White(), 2, false},
    };
    // Numbers start at 1 and wrap after three, so 4 gives the first person again. Zero is not
    // allowed: the remainder of -1 is -1 in C++, an index before the array. The lambda may hold a
    // reference because the array is static.
    const Person& who = people[(number - 1) % 3];
    return Painted(300, 400, [&who](Painter& p, float w, float h) { DrawPerson(p, w, h, who); });
}

// A round bubble whose pointer leaves its bottom edge toward the lower left.
Pixmap SpeechBubble() {
    return Painted(640, 400, [](Painter& p, float w, float h) {
        Shape bubble =
            Shape::RoundRect({12, 12, w - 24, h * 0.74f}, 60)
                .Union(Shape::Polygon({{w * 0.16f, h * 0.7f}, {w * 0.1f, h - 10}, {w * 0.34f, h * 0.7f}}, 6));
        // The pointer's base starts at 0.7 h = 280, inside the body that ends at y = 308. Being
        // one union, the bubble gets a single outline with no line across the base.
        p.Fill(bubble.Translated({0, 6}), Color(0, 0, 0, 0.25f));
        p.Fill(bubble, Color::White());
        p.Stroke(bubble, 6, kInk);
    });
}

// The screen an interview is shown on: a dark frame with a lit picture area.
Pixmap InterviewFrame() {
    return Painted(560, 460, [](Painter& p, float w, float h) {
        Shape frame = Shape::RoundRect({8, 8, w - 16, h - 16}, 30);
        p.Fill(frame, Paint::Linear({0, 0}, kSteel, {0, h}, kSteelDark));
        Shape inside = Shape::RoundRect({34, 34, w - 68, h - 68}, 16);
        p.Fill(inside, Paint::Linear({0, 34}, Color::FromBytes(120, 190, 250), {0, h - 34},
                                     Color::FromBytes(60, 110, 170)));
        // The ground strip is a plain rectangle ending at h - 34, the picture area's bottom edge;
        // the intersection gives it that area's rounded corners.
        p.Fill(Shape::RoundRect({34, h * 0.62f, w - 68, h * 0.38f - 34}, 0).Intersect(inside),
               Color::FromBytes(84, 140, 80));
        p.Stroke(frame, 6, kInk);
        p.Stroke(inside, 4, kInk);
    });
}

// The studio, at half the design size: a wall with a city screen, a floor and spotlights.
Pixmap Studio() {
    return Painted(576, 1024, [](Painter& p, float w, float h) {
        p.Fill(Shape::RoundRect({0, 0, w, h}, 0),
               Paint::Linear({0, 0}, Color::FromBytes(30, 44, 92), {0, h}, Color::FromBytes(12, 16, 40)));
        Shape screen = Shape::RoundRect({w * 0.08f, h * 0.1f, w * 0.84f, h * 0.36f}, 16);
        p.Fill(screen, Paint::Linear({0, h * 0.1f}, Color::FromBytes(70, 120, 200), {0, h * 0.46f},
                                     Color::FromBytes(150, 190, 240)));
        // Seven buildings stand on the screen's bottom edge at 0.46 h. (i * 5) % 4 yields 0, 1, 2,
        // 3, 0, 1, 2, so their tops step between 0.28 h and 0.40 h the same way on each run.
        for (int i = 0; i < 7; ++i) {
            float x = w * 0.1f + i * w * 0.115f;
            float top = h * (0.28f + 0.04f * static_cast<float>((i * 5) % 4));
            p.Fill(Shape::RoundRect({x, top, w * 0.09f, h * 0.46f - top}, 2), Color::FromBytes(34, 52, 96));
        }
        // The rim follows the buildings so that it covers their feet.
        p.Stroke(screen, 8, kInk);
        p.Fill(Shape::RoundRect({0, h * 0.78f, w, h * 0.22f}, 0),
               Paint::Linear({0, h * 0.78f}, Color::FromBytes(60, 60, 84), {0, h},
                             Color::FromBytes(24, 24, 36)));
        // Each beam widens from 24 pixels at the ceiling to 180 at 0.8 h, just past the floor's
        // start at 0.78 h. Painted last and nearly transparent, it brightens wall, screen and
        // floor alike.
        for (float x : {w * 0.15f, w * 0.85f})
            p.Fill(Shape::Polygon({{x - 12, 0}, {x + 12, 0}, {x + 90, h * 0.8f}, {x - 90, h * 0.8f}}),
                   Color(1, 1, 0.9f, 0.06f));
    });
}

Pixmap Banner() {
    return Painted(1024, 160, [](Painter& p, float w, float h) {
        const Color red = Color::FromBytes(200, 30, 40);
        Shape band = Shape::RoundRect({0, 16, w, h - 32}, 10);
        p.Fill(band, Paint::Linear({0, 16}, Lighten(red, 0.15f), {0, h - 16}, Darken(red, 0.3f)));
        // The white field covers the left 34 percent of the red band; the outline comes after it
        // so that the rim stays unbroken.
        p.Fill(Shape::RoundRect({0, 16, w * 0.34f, h - 32}, 10), Color::White());
        p.Stroke(band, 5, kInk);
    });
}

}  // namespace

// Lists the names that Story can paint. A new picture needs an entry here and a branch there,
// since nothing ties the two together. The list is static, so the returned reference stays valid.
const std::vector<std::string>& StoryKeys() {
    static const std::vector<std::string> keys = {
        "giftBox",      "xpRing",       "xpRingTrack",  "rewardCard", "newscaster", "interviewee1",
        "interviewee2", "interviewee3", "speechBubble", "newsFrame",  "newsStudio", "newsBanner"};
    return keys;
}

// Paints the picture afresh on each call. An unknown key, such as "interviewee4", matches no
// branch and gives a default Pixmap.
Pixmap Story(const std::string& key) {
    if (key == "giftBox") return GiftBox();
    if (key == "xpRing" || key == "xpRingTrack") return Ring(key == "xpRingTrack");
    if (key == "rewardCard") return RewardCard();
    if (key == "newscaster") return Newscaster();
    for (int n = 1; n <= 3; ++n)
        if (key == "interviewee" + std::to_string(n)) return Interviewee(n);
    if (key == "speechBubble") return SpeechBubble();
    if (key == "newsFrame") return InterviewFrame();
    if (key == "newsStudio") return Studio();
    if (key == "newsBanner") return Banner();
    return {};
}

}  // namespace engine::art
