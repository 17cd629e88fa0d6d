// Link drawing through the pointer: scripted drags on real frames against the link they make, the texts
// that float, the board after the hand-over and the state pointer input is left in.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Group.h"
#include "game/battle/board/DrawParticle.h"
#include "game/battle/combat/Health.h"
#include "game/battle/combat/HeroManager.h"
#include "game/battle/combat/IceCube.h"
#include "game/battle/combat/IceWall.h"
#include "tests/game/battle/board/PointerFixture.h"

namespace {

// Every test starts with a built board, the pointer in its ready state and one frame already run.
// Tests then paint their own symbols over that board.
class DrawMouseStateTest : public PointerFixture {
protected:
    DrawMouseStateTest() {
        Build();
        mouse->ChangeState(&mouse->readyState);
        // Laid out once, so that the finger finds the squares.
        Frames(1);
    }

    // Gives an empty list when the grid holds no link, both to avoid calling back() on an empty
    // vector and so that a case expecting no link can compare with its default.
    std::vector<Cell> LastLink() const {
        return grid->lines.empty() ? std::vector<Cell>{} : CellsOf(*grid->lines.back());
    }
};

// Rows from the top; the bottom row is row 0.
const std::vector<std::string> BOARD = {"dddddd", "pdpdpd", "dpdpdp", "gggggg", "rrrrrr", "llllll"};

// Rows are listed from the top, so index 4 is row 1 and index 5 is row 0. An empty row1 keeps the
// board's "rrrrrr"; row0 is always replaced.
std::vector<std::string> WithBottom(std::string row1, std::string row0) {
    std::vector<std::string> board = BOARD;
    if (!row1.empty()) board[4] = row1;
    board[5] = row0;
    return board;
}

// In the scripts P, M and U press, move and lift the finger, with digits giving column then row:
// M21 is column 2, row 1. F runs a frame, W0.6 waits that many seconds, ?draw expects that state
// and #3 expects three drawn squares. A plus sign puts two moves into one frame.
TEST_F(DrawMouseStateTest, ScriptedDragsMakeTheirLinks) {
    using Cells = std::vector<Cell>;
    const Cells bottomFour = {{0, 0}, {1, 0}, {2, 0}, {3, 0}};
    const Cells topFour = {{0, 5}, {1, 5}, {2, 5}, {3, 5}};
    // The defaults describe a drag that achieves nothing: no link, no text, the ready state. Rows
    // name only what differs, and designated initialisers must follow the order of these fields.
    struct Case {
        const char* name;
        const char* script;
        std::vector<std::string> board = BOARD;
        // Both assists are written as switches that turn them off, so the default false leaves
        // them working.
        bool noDiagonalAssist = false;
        bool noUnderdrawAssist = false;
        bool freeMovement = false;
        // Outcome: the turn's last valid link, how many there are, the floating texts, the state after.
        Cells link = {};
        // Counts all the links of the script, while the field above holds only the last one. A
        // script with two valid links expects 2 here and the cells of the second there.
        size_t links = 0;
        std::vector<std::string> texts = {};
        const char* state = "ready";
        int stopTurns = 0;
    };
    // Two traces help in reading the rows. With the diagonal assist, M21 from (1,0) first takes
    // (2,0) and then (2,1), which makes four squares. In the crossing case, going from (2,1) to
    // (0,1) would pass (1,1), already in the link, so the count stays at 3 and M22 completes it.
    const Case cases[] = {
        {.name = "a press on a blocker does nothing; the next press on a symbol starts a link",
         .script = "P00 ?ready U P10 ?draw M20 M30 M40 F U",
         .board = WithBottom("", "wlllll"),
         .link = {{1, 0}, {2, 0}, {3, 0}, {4, 0}},
         .links = 1,
         .state = "draw"},
        {.name = "with free movement any square, a blocker too, picks up a symbol",
         .script = "P00",
         .board = WithBottom("", "wlllll"),
         .freeMovement = true,
         .state = "free"},
        {.name = "a jump along the row fills in the squares between, stopping at four",
         .script = "P00 M50 #0 U",
         .link = bottomFour,
         .links = 1,
         .state = "draw"},
        {.name = "a diagonal move goes through the square beside the end in the same row",
         .script = "P00 M10 M21 F U",
         .board = WithBottom("rrlrrr", "llllll"),
         .link = {{0, 0}, {1, 0}, {2, 0}, {2, 1}},
         .links = 1,
         .state = "draw"},
        {.name = "without the diagonal assist a diagonal move is refused",
         .script = "P00 M10 M21 F U",
         .board = WithBottom("rrlrrr", "llllll"),
         .noDiagonalAssist = true,
         .texts = {"No diagonals!"}},
        {.name = "three squares released at once get the fourth straight on",
         .script = "P00 M10 M20 U F",
         .link = bottomFour,
         .links = 1,
         .state = "draw"},
        {.name = "three squares released after half a second are too short",
         .script = "P00 M10 M20 W0.6 U",
         .texts = {"Too short!"}},
        {.name = "without the underdraw assist three squares are too short",
         .script = "P00 M10 M20 U F",
         .noUnderdrawAssist = true,
         .texts = {"Too short!"}},
        {.name = "the square straight on in another colour does not complete the link",
         .script = "P00 M10 M20 U F",
         .board = WithBottom("", "llldll"),
         .texts = {"Too short!"}},
        {.name = "the square straight on off the board does not complete the link",
         .script = "P30 M40 M50 U F",
         .texts = {"Too short!"}},
        {.name = "a blocker third ends the link at once and gets no assist",
         .script = "P00 M10 M20 #0 U F",
         .board = WithBottom("", "llwlll"),
         .texts = {"Blocked!"}},
        {.name = "a blocker entered directly ends the link",
         .script = "P00 M10 #0 U",
         .board = WithBottom("", "lwllll"),
         .texts = {"Blocked!"}},
        {.name = "a jump over a blocker is blocked by it too",
         .script = "P00 M30 #0 U",
         .board = WithBottom("", "lwllll"),
         .texts = {"Blocked!"}},
        {.name = "four squares release on the next frame with the finger still down",
         .script = "P00 M10 M20 M30 #4 F #0 M40 U",
         .link = bottomFour,
         .links = 1,
         .state = "draw"},
        {.name = "a second enter before that frame releases at once and is not added",
         .script = "P00 M10 M20 M30+M40 #0 U",
         .link = bottomFour,
         .links = 1,
         .state = "draw"},
        {.name = "dragging back over the link changes nothing",
         .script = "P00 M10 M20 M10 M00 #3 M30 F U",
         .link = bottomFour,
         .links = 1,
         .state = "draw"},
        {.name = "a fill-in that would cross the link's own square adds nothing",
         .script = "P10 M11 M21 M01 #3 M22 F U",
         .board = {"dddddd", "pdpdpd", "dpdpdp", "ggllgg", "rrrrrr", "llllll"},
         .link = {{1, 0}, {1, 1}, {2, 1}, {2, 2}},
         .links = 1,
         .state = "draw"},
        {.name = "a one-square tap is dropped without a word", .script = "P00 U"},
        {.name = "a rejected link before the timer started goes back to the ready state",
         .script = "P00 M10 U",
         .texts = {"Too short!"}},
        {.name = "once the timer runs a rejected link leaves the draw state current",
         .script = "P05 M15 M25 M35 F U P00 M10 U ?draw P00 M10 M20 M30 F U",
         .link = bottomFour,
         .links = 2,
         .texts = {"Too short!"},
         .state = "draw"},
        {.name = "the timer firing mid-drag: the link still counts and its release stops the turn",
         // 5 s and the first link's 1.5 s of bonus time.
         .script = "P05 M15 M25 M35 F U P00 M10 M20 W6.7 ?draw M30 F U",
         .link = bottomFour,
         .links = 2,
         .state = "bonus",
         .stopTurns = 1},
    };
    // All cases run inside one fixture, so whatever a script leaves behind has to be undone here
    // before the next one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build();
        Paint(c.board);
        battle->ResetPerLevelState();
        // A timer left from an earlier case would break the later check that the timer runs only
        // if the script made a valid link.
        battle->timerAction.reset();
        battle->timeDone = battle->turnStopped = false;
        battle->noDiagonalAssist = c.noDiagonalAssist;
        battle->noUnderdrawAssist = c.noUnderdrawAssist;
        battle->freeMovementEnabled = c.freeMovement;
        battle->freeMovementTime = 5;
        timer->ClearActions();
        // The previous script may have ended in the draw, free or bonus state.
        mouse->ChangeState(&mouse->readyState);
        // Leftover floating objects and captured log lines go, so that the texts compared below
        // come from this script alone.
        FlyingIconManager::DestroyAll();
        engine::Log::ClearCaptured();
        // The rebuilt squares need a frame of layout before the finger can find them.
        Frames(1);

        Run(c.script);
        EXPECT_EQ(LastLink(), c.link);
        EXPECT_EQ(grid->lines.size(), c.links);
        EXPECT_EQ(FloatingTextStrings(), c.texts);
        EXPECT_EQ(StateName(), c.state);
        EXPECT_EQ(battle->turnsTaken, c.stopTurns);
        // The turn's first valid link started the timer.
        if (!c.freeMovement) {
            // The timer may already have fired and ended the turn, as in the last case, so a taken
            // turn counts as proof that it was started. The free movement case is left out of this
            // check.
            EXPECT_EQ(battle->timerAction || battle->turnsTaken > 0, c.links > 0);
        }
        // Released or not, no square is left marked by a link that is not on the board.
        for (const engine::Handle<GridSquare>& square : grid->gridSquares)
            if (LinePtr line = square->line()) {
                EXPECT_NE(std::find(grid->lines.begin(), grid->lines.end(), line), grid->lines.end());
            }
        // Some scripts end with the finger still down, such as the free movement one, which only
        // presses. Lifting it and running a frame keeps that press out of the next case.
        Release();
        Frames(1);
    }
}

// The path runs from the drawn link through two side effects: blockers next to it lose counts, and
// the poison inside it sends symbols at the wall. Damage arrives only when a symbol lands, so the
// wall is checked once before and once after the flight.
TEST_F(DrawMouseStateTest, AValidLinkWearsDownTheBlockersBesideItAndFiresItsPoisonAtTheWall) {
    AddEffects();
    // A wall of 100 with its 51 cubes standing, for the poison to hit.
    engine::Object* canvas = grid->gameObject()->parent();
    engine::Object* teamObject = MakeRect(canvas, "Team", {400, 100});
    teamObject->AddComponent<HeroManager>();
    Health* wall = teamObject->AddComponent<Health>();
    wall->maxHealth = 100;
    IceWall* ice = MakeRect(canvas, "IceWall", {1000, 200})->AddComponent<IceWall>();
    // Set before StartGame, after which the wall's cubes are there to be walked.
    ice->cubeTemplate = engine::Template("IceCube", [](engine::Object& root) {
        root.transform.SetSizeDelta({60, 60});
        root.AddComponent<engine::Group>();
        root.AddComponent<IceCube>();
    });
    wall->iceWall = ice;
    ice->StartGame();
    // Marked as standing by hand, so the test need not wait for the wall to be built up.
    for (auto& cube : ice->cubes) cube->alive = true;
    // The flying symbols are recognised below by their ColorSquare component, which this template
    // gives them.
    battle->colorSquarePrefab =
        engine::Template("Symbol", [](engine::Object& root) { root.AddComponent<ColorSquare>(); });
    // The link (0,0) up to (0,1), along to (2,1): a poison symbol second, a blocker below its bend beside
    // two of its squares, another at its end with one hit left.
    Paint({"dddddd", "pdpdpd", "dpdpdp", "gggggg", "xllwgg", "lwgggg"});
    // The squares are held by pointer from before the link, because the refill moves squares about
    // and At could then return a different one.
    GridSquare* poison = At(0, 1);
    auto* badge =
        engine::Instantiate(battle->gridSquareAttachmentPrefab)->GetComponent<GridSquareAttachment>();
    // This is the amount the wall has lost at the end of the test.
    badge->damage = 7;
    poison->RegisterAttachment(badge);
    GridSquare* twice = At(1, 0);
    GridSquare* lastHit = At(3, 1);
    // With one count left, a single link beside it is enough to break this blocker.
    lastHit->attachment->countsLeft = 1;

    Run("P00 M01 M11 M21 F U");
    ASSERT_EQ(grid->lines.size(), 1u);
    // 7 of 100 costs 3 cubes: three poison symbols fly at the wall, and the first to land hits it.
    int flyingPoison = 0;
    // Other things may fly under the same parent, so only children that carry a symbol, and a
    // poison one, are counted. With 51 cubes, 7 of 100 is 3.57 cubes, which fits the three
    // expected.
    for (int i = 0; i < flying->flyingIconsParent->childCount(); ++i)
        if (auto* symbol = flying->flyingIconsParent->GetChild(i)->GetComponent<ColorSquare>())
            flyingPoison += symbol->color() == ColorEnum::Poison;
    EXPECT_EQ(flyingPoison, 3);
    // Nothing has landed yet.
    EXPECT_EQ(wall->damage, 0);
    // This blocker touches the link at both (0,0) and (1,1), yet it still stands with one count
    // left, and its text shows the same number.
    EXPECT_TRUE(twice->IsBlocker());
    EXPECT_EQ(twice->attachment->countsLeft, 1);
    EXPECT_EQ(twice->attachment->text->text(), "1");
    // The broken blocker and the fired poison symbol are refilled with the link's squares.
    Seconds(0.5);
    EXPECT_FALSE(lastHit->IsBlocker());
    EXPECT_NE(lastHit->state.color, ColorEnum::None);
    EXPECT_NE(poison->state.color, ColorEnum::Poison);
    // Still set after one blocker broke, because the one at (1,0) remains.
    EXPECT_TRUE(grid->hasBlockers);
    // The total is 7 and not 21: three symbols fly, but the damage is dealt once.
    EXPECT_EQ(wall->damage, 7);
    // The surviving blocker keeps its place in the bottom row while squares around it are
    // refilled.
    EXPECT_EQ(twice->state.row, 0);
}

// With the delay on, a finished link stays in the draw state and reaches the grid only when the
// delay is over. Until then the board is dimmed around it and new presses must not change it.
TEST_F(DrawMouseStateTest, AGoodLinkHeldOnScreenIgnoresPressesUntilItClears) {
    battle->delayLinkClear = true;
    battle->linkClearDelay = 0.75f;
    engine::Object* feedback = MakeRect(grid->gameObject()->parent(), "Feedback", {300, 60});
    battle->tutorialFeedbackText = feedback->AddComponent<engine::Text>();
    Paint(BOARD);

    Run("P00 M10 M20 M30 F");
    EXPECT_TRUE(mouse->drawState.waitingForLinkClear);
    // The link is complete but not handed over yet, so the grid has no line.
    EXPECT_TRUE(grid->lines.empty());
    EXPECT_TRUE(feedback->activeSelf());
    EXPECT_EQ(battle->tutorialFeedbackText->text(), "4-of-a-Kind!!!");
    EXPECT_FLOAT_EQ(feedback->transform.position().y, grid->FindLowestPos(-150, false));
    auto alpha = [&](int col, int row) { return At(col, row)->GetComponent<engine::Group>()->alpha(); };
    // The two end squares stay at full strength, the middle ones fade to 0.25 and squares outside
    // the link to 0.15.
    EXPECT_FLOAT_EQ(alpha(0, 0), 1);
    EXPECT_FLOAT_EQ(alpha(1, 0), 0.25f);
    EXPECT_FLOAT_EQ(alpha(2, 0), 0.25f);
    EXPECT_FLOAT_EQ(alpha(3, 0), 1);
    EXPECT_FLOAT_EQ(alpha(5, 5), 0.15f);
    // Set for a good link as well while it is held on screen, so it does not by itself mean that
    // the player made a mistake.
    EXPECT_TRUE(battle->showingMistakeLine);

    // A press and a drag during the delay do nothing.
    Run("U P05 M15 U");
    EXPECT_EQ(DrawnCells(), (std::vector<Cell>{{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
    Seconds(0.75);
    EXPECT_FALSE(mouse->drawState.waitingForLinkClear);
    // Exactly one link arrives, with the four original cells, so the drag made during the delay
    // left nothing behind.
    ASSERT_EQ(grid->lines.size(), 1u);
    EXPECT_EQ(CellsOf(*grid->lines[0]), (std::vector<Cell>{{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
    EXPECT_FALSE(feedback->activeSelf());
    // The dimming is undone together with the hand-over.
    EXPECT_FLOAT_EQ(alpha(5, 5), 1);
    EXPECT_FALSE(battle->showingMistakeLine);
}

// Pointer events carry a finger id, and the link belongs to the finger that started it. The other
// finger presses, drags and lifts between the first one's moves, which would add squares or end
// the link if ids were not told apart.
TEST_F(DrawMouseStateTest, ASecondFingerOnTheBoardIsIgnoredWhileTheFirstDrawsALink) {
    Paint(BOARD);
    // Runs a frame after each event, so that the two fingers' actions are handled one at a time in
    // the order written.
    auto finger = [&](int id, char action, int col, int row) {
        const engine::Vec2 at = ScreenOf(col, row);
        if (action == 'P') engine::Pointer::Press(at, id);
        if (action == 'M') engine::Pointer::Move(at, id);
        if (action == 'U') engine::Pointer::Release(at, id);
        Frames(1);
    };
    finger(0, 'P', 0, 0);
    finger(0, 'M', 1, 0);
    // The second finger presses, drags and lets go elsewhere on the board.
    finger(1, 'P', 0, 5);
    finger(1, 'M', 1, 5);
    finger(1, 'M', 2, 5);
    finger(1, 'U', 2, 5);
    EXPECT_EQ(DrawnCells(), (std::vector<Cell>{{0, 0}, {1, 0}}));
    finger(0, 'M', 2, 0);
    // This press stays down while the first finger finishes, so the link has to complete with
    // another finger on the board.
    finger(1, 'P', 4, 4);
    finger(0, 'M', 3, 0);
    Frames(1);
    finger(0, 'U', 3, 0);
    EXPECT_EQ(LastLink(), (std::vector<Cell>{{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
    const std::vector<std::string> texts = FloatingTextStrings();
    // Only this text is ruled out; others may float after a valid link.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), Line::NO_MATCH_TEXT), 0);
    // With no link drawn, any finger may start one.
    finger(1, 'U', 4, 4);
    // The finger ignored a moment ago now starts a link of one square, which shows that it was not
    // locked out for good.
    finger(1, 'P', 0, 5);
    EXPECT_EQ(DrawnCells().size(), 1u);
}

TEST_F(DrawMouseStateTest, TheTrailHalvesItsWayToEachSquareThenRunsOutAfterTheRelease) {
    engine::Object* trailObject = engine::Object::Create("Trail");
    auto* system = trailObject->AddComponent<engine::ParticleSystem>();
    // Keeps the system still until the trail starts it, so the isPlaying check after the press
    // proves that the press did it.
    system->main.playOnAwake = false;
    system->main.maxParticles = 50;
    system->emission.rateOverTime = 100;
    auto* trail = trailObject->AddComponent<DrawParticle>();
    trail->keepAlive = true;
    battle->drawParticle = trail;
    Paint(BOARD);

    Run("P00");
    EXPECT_TRUE(trail->active);
    EXPECT_TRUE(system->isPlaying());
    // The trail begins right at the pressed square instead of gliding there from where it was.
    EXPECT_EQ(trailObject->transform.position().xy(), ScreenOf(0, 0));
    Run("M10");
    // Half way to the second square in the frame it joined the link, a quarter left after the next.
    const float step = ScreenOf(1, 0).x - ScreenOf(0, 0).x;
    const float x0 = ScreenOf(0, 0).x;
    Frames(1);
    // Measured from the first square, the trail is at 0.5 of the step after the move and halves
    // the rest in this frame: 0.5 + 0.25 = 0.75.
    EXPECT_NEAR(trailObject->transform.position().x, x0 + step * 0.75f, 0.01f);
    EXPECT_GT(system->particleCount(), 0);
    // All live particles show the same remaining time although a frame has passed, so their
    // lifetime is held while the link is being drawn.
    for (const engine::Particle& p : system->particles()) EXPECT_FLOAT_EQ(p.remainingLifetime, 0.25f);

    // Read before the link is released, because the refill moves the square away from this
    // position.
    const engine::Vec2 last = ScreenOf(3, 0);
    Run("M20 M30 F U");
    EXPECT_FALSE(trail->active);
    // Released, it jumps from queued point to point and stops at the last square's cell (whose square has
    // gone up for the refill by now).
    Frames(4);
    EXPECT_EQ(trailObject->transform.position().xy(), last);
    // Reaching the last point also stops the emission, so the trail does not go on playing at the
    // link's end.
    EXPECT_FALSE(system->isPlaying());
}

}  // namespace
