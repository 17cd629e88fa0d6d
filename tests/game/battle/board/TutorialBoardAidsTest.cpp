// The tutorial markers while links are drawn with the finger on a level that switches them on: the end
// rings' colours and pulses, the numbered markers on the squares or waiting under the board.
#include <gtest/gtest.h>

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/battle/board/ColorSquare.h"
#include "game/battle/board/LinkTestDisplay.h"
#include "game/battle/board/MatchHighlight.h"
#include "game/battle/board/NumberHighlight.h"
#include "game/presentation/PresentationTemplates.h"
#include "game/presentation/ReferenceSquare.h"
#include "tests/game/battle/board/PointerFixture.h"

namespace {

// Sets up the two end rings and five numbered markers that the battle steers. The tests play
// finger scripts and then judge these objects by whether they are active, where they stand, their
// text and colour, and whether a tween runs on them.
class TutorialBoardAidsTest : public PointerFixture {
protected:
    TutorialBoardAidsTest() {
        engine::Object* canvas = grid->gameObject()->parent();
        // The loop walks over the addresses of the battle's own two ring fields, so assigning
        // through the pointer wires the battle itself. Looping over the values would leave it
        // without rings.
        for (auto* ring : {&battle->squareHighlight1, &battle->squareHighlight2}) {
            engine::Object* object = MakeRect(canvas, "Ring", {100, 80});
            object->AddComponent<engine::Image>();
            *ring = object->AddComponent<MatchHighlight>();
            // Rings start hidden, so a ring found showing later was switched on after this setup.
            object->SetActive(false);
        }
        // A full link has four squares; the fifth marker is there for the red cross on a square
        // drawn beyond them.
        for (int i = 0; i < 5; ++i) {
            engine::Object* object = MakeRect(canvas, "Marker", {40, 40});
            object->AddComponent<engine::Image>()->SetAlpha(0);
            auto* marker = object->AddComponent<NumberHighlight>();
            marker->text = MakeRect(object, "Number", {40, 40})->AddComponent<engine::Text>();
            battle->numberHighlights.push_back(marker);
        }
        Build();
        Frames(1);
    }

    // Rings count from 1, and a number other than 1 gives the second ring. Markers count from 0,
    // so marker 0 carries the text "1".
    MatchHighlight* Ring(int which) const {
        return (which == 1 ? battle->squareHighlight1 : battle->squareHighlight2).Get();
    }
    NumberHighlight* Marker(int index) const { return battle->numberHighlights[index].Get(); }
    // A tween on the transform counts whatever it does, so the slow bob of a waiting marker passes
    // as well as an error pulse.
    static bool Pulsing(const engine::Component* marker) {
        return engine::Tweens::IsTweening(marker->transform());
    }
    static bool Red(const NumberHighlight* marker) {
        return marker->text->color() == engine::Color{1, 0, 0, 1};
    }
};

// Each case plays its script on a freshly painted board, waits a second and compares every ring
// and marker with one letter of the expected strings. Script digits are column, then row, with row
// 0 at the bottom, so "P00 M10" presses the bottom left square and moves one to the right.
TEST_F(TutorialBoardAidsTest, MarkersFollowTheLinkAndShowItsVerdict) {
    struct Case {
        const char* name;
        const char* script;
        std::string bottomRow = "llllll";
        bool allowOverdraw = false;
        bool growEndPoints = false;
        // Each end ring: 's' shown, 'h' hidden, 'e' pulsing its error.
        const char* rings;
        // Each marker: 'w' waiting under the board, 'p' on its square, 'r' red on its square after one
        // pop, 'R' red and pulsing under the board, 'X' the red cross pulsing on a fifth square, 'h' hidden.
        const char* markers;
    };
    // In the first case two squares are linked and the finger is still down: "sh" shows only the
    // starting ring, and "ppwwh" puts markers 1 and 2 on columns 0 and 1, leaves 3 and 4 waiting
    // and hides 5. In the "no match" case column 3 is green, so the ends of the link differ.
    const Case cases[] = {
        {.name = "a link growing", .script = "P00 M10", .rings = "sh", .markers = "ppwwh"},
        {.name = "grown end points",
         .script = "P00 M10",
         .growEndPoints = true,
         .rings = "sh",
         .markers = "ppwwh"},
        {.name = "a one-square tap", .script = "P00 U", .rings = "hh", .markers = "rwwwh"},
        {.name = "too short", .script = "P00 M10 M20 W0.6 U", .rings = "hh", .markers = "rrrRh"},
        {.name = "too long",
         .script = "P00 M10 M20 M30 M40 U",
         .allowOverdraw = true,
         .rings = "ss",
         .markers = "ppppX"},
        {.name = "no match",
         .script = "P00 M10 M20 M30 F U",
         .bottomRow = "lllgll",
         .rings = "ee",
         .markers = "hhhhh"},
        {.name = "matching: lined up again for the next link",
         .script = "P00 M10 M20 M30 F U",
         .rings = "hh",
         .markers = "wwwwh"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build();
        Paint({"dddddd", "pdpdpd", "dpdpdp", "gggggg", "rrrrrr", c.bottomRow});
        // The switches are set after this reset, so nothing it does can undo them. All cases share
        // one battle and timer, which is why timed actions left by the previous case are dropped
        // too.
        battle->ResetPerLevelState();
        battle->timerAction.reset();
        timer->ClearActions();
        battle->doMatchHighlighting = battle->doNumberHighlighting = true;
        battle->allowOverdraw = c.allowOverdraw;
        battle->growEndPoints = c.growEndPoints;
        mouse->ChangeState(&mouse->readyState);
        Frames(1);

        Run(c.script);
        // One-off tweens, such as the single pop of a red marker, must be over before the checks,
        // because a tween still running is read as a lasting pulse.
        Seconds(1.0);
        for (int which : {1, 2}) {
            SCOPED_TRACE("ring " + std::to_string(which));
            MatchHighlight* ring = Ring(which);
            const char expected = c.rings[which - 1];
            EXPECT_EQ(ring->gameObject()->activeSelf(), expected != 'h');
            EXPECT_EQ(Pulsing(ring), expected == 'e');
            // A ring pulsing its error is checked only for being active and tweening; place,
            // colour and size are compared for steadily shown rings alone.
            if (expected == 's') {
                // The second ring belongs on column 3, the fourth square, even in the "too long"
                // case where the finger went on to column 4.
                const engine::Vec3 square =
                    grid->LocalToGlobal(GridSquareState::CalculatePos(which == 1 ? 0 : 3, 0));
                EXPECT_EQ(ring->transform().position(), square);
                engine::Color shown = ring->GetComponent<engine::Image>()->color();
                engine::Color blue = ColorEnumHelper::ColorEnumToColor(ColorEnum::Ltblue);
                // Both alphas are set to 1 before comparing, so only the hue is tested and the
                // ring may be partly transparent.
                EXPECT_EQ((engine::Color{shown.r, shown.g, shown.b, 1}),
                          (engine::Color{blue.r, blue.g, blue.b, 1}));
                EXPECT_FLOAT_EQ(ring->transform().localScale().x, c.growEndPoints ? 1.5f : 1);
            }
        }
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE("marker " + std::to_string(i + 1));
            NumberHighlight* marker = Marker(i);
            const char expected = c.markers[i];
            EXPECT_EQ(marker->gameObject()->activeSelf(), expected != 'h');
            if (expected == 'h') continue;
            // Scripts draw to the right from column 0 along the bottom row, so marker i belongs on
            // column i. The cross is marker index 4 and so lies on column 4.
            const engine::Vec3 onSquare =
                grid->LocalToGlobal(GridSquareState::CalculatePos(i, 0)) + NumberHighlight::PLACED_OFFSET;
            const bool placed = expected == 'p' || expected == 'r' || expected == 'X';
            // The cross stands on a square, yet its placed flag must stay false; only 'p' and 'r'
            // expect true.
            EXPECT_EQ(marker->placed, placed && expected != 'X');
            if (placed) {
                EXPECT_NEAR(marker->transform().position().x, onSquare.x, 0.01f);
                EXPECT_NEAR(marker->transform().position().y, onSquare.y, 0.01f);
            } else {
                // Under the board, half transparent, bobbing or pulsing.
                EXPECT_LT(marker->transform().position().y, grid->FindLowestPos(0, false));
                EXPECT_FLOAT_EQ(marker->GetComponent<engine::Image>()->alpha(), 0.5f);
                EXPECT_TRUE(Pulsing(marker));
            }
            EXPECT_EQ(Red(marker), expected == 'r' || expected == 'R' || expected == 'X');
            EXPECT_EQ(marker->text->text(), expected == 'X' ? "X" : std::to_string(i + 1));
            if (expected == 'r' || expected == 'p') {
                EXPECT_FALSE(Pulsing(marker));
            }
            // Two more seconds tell a lasting pulse from a long one-off tween. The wait also moves
            // time on for later markers, which does no harm here because the pulsing marker is the
            // last one shown in its case.
            if (expected == 'R' || expected == 'X') {
                Seconds(2);
                EXPECT_TRUE(Pulsing(marker));
            }
        }
        // Scripts without a "U" end with the finger still down, so it is lifted here before the
        // next case presses again.
        Release();
        Frames(1);
    }
}

// The highlighting switches are not turned on here. Whether the markers are active is not checked,
// since the constructor leaves them so; they count as idle when they have no text and no tween.
TEST_F(TutorialBoardAidsTest, WithTheSwitchesOffTheMarkersStayPut) {
    Paint({"dddddd", "pdpdpd", "dpdpdp", "gggggg", "rrrrrr", "llllll"});
    mouse->ChangeState(&mouse->readyState);
    Run("P00 M10 M20 U");
    for (MatchHighlight* ring : {Ring(1), Ring(2)}) EXPECT_FALSE(ring->gameObject()->activeSelf());
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Marker(i)->text->text(), "");
        EXPECT_FALSE(Pulsing(Marker(i)));
    }
}

// Follows the strip through one life: empty, filled by a link that fails, emptied, filled by a
// good link, and empty again.
TEST_F(TutorialBoardAidsTest, TheLinkTestStripMirrorsTheLinkWhileATutorialShowsIt) {
    Paint({"dddddd", "pdpdpd", "dpdpdp", "gggggg", "rrrrrr", "llllgl"});
    engine::Object* stripObject = MakeRect(grid->gameObject()->parent(), "Strip", {400, 100});
    auto* strip = stripObject->AddComponent<LinkTestDisplay>();
    strip->referenceSquarePrefab = PresentationTemplates::ReferenceSquare();
    for (int i = 0; i < 4; ++i) strip->squareParents.push_back(MakeRect(stripObject, "Slot", {80, 80}));
    strip->feedbackText = stripObject->AddComponent<engine::Text>();
    tutorials->linkTestDisplay = strip;
    mouse->ChangeState(&mouse->readyState);
    Frames(1);
    // This must stop the test on failure, because the slots are indexed directly below.
    ASSERT_EQ(strip->squares.size(), 4u);
    EXPECT_EQ(strip->feedbackText->text(), "Match");
    // The strip's own squares: the empty middle of the test link is hidden, its ends show 1 and 4.
    auto symbolAlpha = [&](int i) {
        return strip->squares[i]->GetComponent<ColorSquare>()->bgImage->color().a;
    };
    EXPECT_TRUE(strip->squares[0]->forLinkTest);
    EXPECT_FLOAT_EQ(symbolAlpha(1), 0);
    EXPECT_FLOAT_EQ(symbolAlpha(3), 1);

    // Light blue, light blue, light blue, green: the fourth does not match.
    Run("P10 M20 M30 M40");
    // Slots fill in drawing order, not by column: the link starts at column 1, so the green square
    // in column 4 lands in slot 3.
    EXPECT_EQ(strip->squares[3]->color, ColorEnum::Green);
    EXPECT_FALSE(strip->squares[3]->matched);
    EXPECT_TRUE(strip->squares[1]->matched);
    EXPECT_FLOAT_EQ(symbolAlpha(1), 1) << "a filled middle shows";
    Run("F U");
    // Back at the first slot, so the next link fills the strip from its start.
    EXPECT_EQ(strip->currentSquareIndex, 0);
    // A good link: the strip praises it and empties again a second later.
    Run("P00 M10 M20 M30 F U");
    EXPECT_EQ(strip->feedbackText->text(), "Perfect!");
    Seconds(1.1);
    EXPECT_EQ(strip->feedbackText->text(), "Match");
    for (const engine::Handle<ReferenceSquare>& square : strip->squares)
        EXPECT_EQ(square->color, ColorEnum::EmptyTest);
}

}  // namespace
