// The hint: its search on fixed boards, the re-deal when the search finds nothing (and its limit), its
// pulse and trail; and the turn's upkeep: the line bonus and its text, the end of the turn, darkness.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "game/battle/combat/Enemy.h"
#include "tests/game/battle/board/BoardFixture.h"

namespace {

using Cell = std::pair<int, int>;

// A board of symbols no link can start from.
const std::vector<std::string> EMPTY_BOARD = {"eeeeee", "eeeeee", "eeeeee", "eeeeee", "eeeeee", "eeeeee"};

class HintTest : public BoardFixture {
protected:
    std::vector<Cell> HintCells() const {
        std::vector<Cell> cells;
        for (auto& square : grid->_cachedHint) cells.push_back({square->state.col, square->state.row});
        return cells;
    }

    static engine::Vec3 ScaleOf(const GridSquare* square) {
        return square->GetComponent<ColorSquare>()->bgImage->transform().localScale();
    }
    static bool Pulsing(const GridSquare* square) { return ScaleOf(square).x != 1; }

    engine::Vec3 CellWorld(Cell cell) const {
        return grid->LocalToGlobal(GridSquareState::CalculatePos(cell.first, cell.second));
    }

    // Within a frame's travel (a cell of 100 units in a third of a second).
    void ExpectCarrierAt(Cell cell) const {
        engine::Vec3 at = grid->hintLine->transform.position();
        engine::Vec3 expected = CellWorld(cell);
        EXPECT_NEAR(at.x, expected.x, 6) << cell.first << "_" << cell.second;
        EXPECT_NEAR(at.y, expected.y, 6) << cell.first << "_" << cell.second;
    }

    // Whether the cells form a link that can be drawn: orthogonal steps, no blocker, equal ends.
    bool Drawable(const std::vector<Cell>& cells) const {
        if (cells.size() != 4) return false;
        for (size_t i = 1; i < 4; ++i)
            if (std::abs(cells[i].first - cells[i - 1].first) +
                    std::abs(cells[i].second - cells[i - 1].second) !=
                1)
                return false;
        for (Cell cell : cells)
            if (At(cell.first, cell.second)->IsBlocker()) return false;
        return At(cells[0].first, cells[0].second)->state.color ==
               At(cells[3].first, cells[3].second)->state.color;
    }
};

TEST_F(HintTest, TheSearchFollowsTheFirstUsableNeighbourAndChoosesOnlyTheFourth) {
    // Rows from the top; the search starts at (3, 0), the fourth square of the bottom row.
    struct Case {
        const char* name;
        std::vector<std::string> board;
        std::vector<Cell> hint;  // empty: none from this start
    };
    const Case cases[] = {
        {"leftwards while it can",
         {"gggggg", "gggggg", "gggggg", "gggggg", "gggggg", "lrdlgg"},
         {{3, 0}, {2, 0}, {1, 0}, {0, 0}}},
        {"the fourth among all neighbours of the third: above when left does not match",
         {"gggggg", "gggggg", "gggggg", "gggggg", "glgggg", "grdlgg"},
         {{3, 0}, {2, 0}, {1, 0}, {1, 1}}},
        {"a blocker is stepped round",
         {"gggggg", "gggggg", "gggggg", "gggggg", "gggggl", "ggwlrd"},
         {{3, 0}, {4, 0}, {5, 0}, {5, 1}}},
        {"hazards may be the second and third squares",
         {"gggggg", "gggggg", "gggggg", "gggggg", "gggggg", "leblgg"},
         {{3, 0}, {2, 0}, {1, 0}, {0, 0}}},
        {"no going back: a dead end gives nothing though a link goes up the column",
         {"gggggg", "gggggg", "ggglgg", "gggrgg", "gggdgg", "grdlgg"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build();
        Paint(c.board);
        std::vector<Cell> found;
        for (GridSquare* square : grid->FindHintLinkFrom({At(3, 0)}))
            found.push_back({square->state.col, square->state.row});
        EXPECT_EQ(found, c.hint);
    }
}

TEST_F(HintTest, FindHintCachesALinkAndShowsItUntilHidden) {
    Build();
    // Only the two light-blue squares can start a link; the empty squares between them may carry it.
    Paint({"eeeeee", "eeeeee", "eeeeee", "eeeeee", "eeeeee", "leelee"});
    grid->ShowHint();
    grid->FindHint();
    std::vector<Cell> hint = HintCells();
    const std::vector<Cell> rightwards = {{0, 0}, {1, 0}, {2, 0}, {3, 0}};
    const std::vector<Cell> leftwards = {{3, 0}, {2, 0}, {1, 0}, {0, 0}};
    EXPECT_TRUE(hint == rightwards || hint == leftwards);
    EXPECT_FALSE(engine::Log::Contains("Couldn't find a match"));

    // The two ends pulse from 0.9 to 1.1 and back after a quarter second; the middle stays still.
    EXPECT_FLOAT_EQ(ScaleOf(At(0, 0)).x, 0.9f);
    EXPECT_FLOAT_EQ(ScaleOf(At(3, 0)).x, 0.9f);
    EXPECT_FALSE(Pulsing(At(1, 0)));
    Seconds(0.2);
    EXPECT_FLOAT_EQ(ScaleOf(At(0, 0)).x, 0.9f);
    Seconds(0.55);
    EXPECT_NEAR(ScaleOf(At(0, 0)).x, 1.1f, 0.01f);
    Seconds(0.5);
    EXPECT_NEAR(ScaleOf(At(0, 0)).x, 0.9f, 0.02f);

    // A cached hint is kept, whatever happens to the board, until it is cleared.
    Paint(EMPTY_BOARD);
    grid->FindHint();
    EXPECT_EQ(HintCells(), hint);
    EXPECT_FALSE(engine::Log::Contains("Couldn't find a match"));

    grid->HideHint();
    EXPECT_FALSE(Pulsing(At(0, 0)));
    EXPECT_FALSE(Pulsing(At(3, 0)));
    EXPECT_EQ(HintCells(), hint);
    grid->ClearHint();
    EXPECT_TRUE(grid->_cachedHint.empty());
}

TEST_F(HintTest, TheTrailRunsAlongTheHintAgainAndAgain) {
    Build();
    Paint({"eeeeee", "eeeeee", "eeeeee", "eeeeee", "eeeeee", "leelee"});
    // The board is laid out on screen.
    Frames(1);
    grid->ShowHint();
    grid->FindHint();
    std::vector<Cell> hint = HintCells();
    ASSERT_EQ(hint.size(), 4u);
    EXPECT_TRUE(hintTrail->isPlaying());
    EXPECT_FLOAT_EQ(hintTrail->main.duration, 1.75f);
    EXPECT_FLOAT_EQ(hintTrail->main.startLifetime.constant(), 1.75f);

    // A quarter second at the first square, a third of a second to each next one, a quarter at the last.
    Frames(1);
    ExpectCarrierAt(hint[0]);
    Seconds(0.25 + 1.0 / 3);
    ExpectCarrierAt(hint[1]);
    Seconds(2.0 / 3);
    ExpectCarrierAt(hint[3]);
    Seconds(0.2);
    ExpectCarrierAt(hint[3]);
    // A run lasts 1.5 s; then the particles start afresh and the trail runs from the first square again.
    Seconds(0.1);
    EXPECT_TRUE(hintTrail->isPlaying());
    ExpectCarrierAt(hint[0]);
    Seconds(0.5);
    ExpectCarrierAt(hint[1]);

    // Stopping every pulse leaves the trail running.
    grid->ManualHideAllHints();
    EXPECT_FALSE(Pulsing(At(hint[0].first, hint[0].second)));
    EXPECT_TRUE(grid->hintLineSequence);
    EXPECT_TRUE(hintTrail->isPlaying());

    // Hiding the hint stops the trail and clears its particles.
    grid->HideHint();
    EXPECT_FALSE(grid->hintLineSequence);
    EXPECT_FALSE(hintTrail->isPlaying());
    EXPECT_EQ(hintTrail->particleCount(), 0);
}

TEST_F(HintTest, RefindingReplacesTheHintAndKeepsItShownOrHidden) {
    Build();
    Paint({"eeeeee", "eeeeee", "eeeeee", "eeeeee", "eeeeee", "leelee"});
    grid->ShowHint();
    grid->FindHint();
    ASSERT_TRUE(Pulsing(At(0, 0)));

    // A recolouring leaves a link only in the top row.
    Paint({"geggee", "eeeeee", "eeeeee", "eeeeee", "eeeeee", "eeeeee"});
    grid->RefindHint();
    EXPECT_FALSE(Pulsing(At(0, 0)));
    EXPECT_FALSE(Pulsing(At(3, 0)));
    std::vector<Cell> shown = HintCells();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown.front().second, 5);
    EXPECT_TRUE(Pulsing(At(shown.front().first, 5)));
    EXPECT_TRUE(Pulsing(At(shown.back().first, 5)));
    EXPECT_TRUE(grid->hintLineSequence);

    // While hidden a new hint is cached and stays hidden.
    grid->HideHint();
    Paint({"eeeeee", "eeeeee", "eeeeee", "eeeeee", "eeeeee", "leelee"});
    grid->RefindHint();
    EXPECT_EQ(HintCells().size(), 4u);
    EXPECT_EQ(HintCells().front().second, 0);
    for (auto& square : grid->gridSquares) EXPECT_FALSE(Pulsing(square.Get())) << square->key();
    EXPECT_FALSE(grid->hintLineSequence);
    grid->ShowHint();
    EXPECT_TRUE(Pulsing(At(0, 0)));
    EXPECT_TRUE(Pulsing(At(3, 0)));
}

TEST_F(HintTest, ABoardWithoutALinkIsDealtAgainBadgesAndAll) {
    Build();
    Paint(EMPTY_BOARD);
    At(2, 2)->ChangeColor(ColorEnum::Blocker);
    EXPECT_TRUE(grid->hasBlockers);
    grid->ShowHint();
    grid->FindHint();

    EXPECT_TRUE(engine::Log::Contains("Couldn't find a match - shuffling"));
    EXPECT_TRUE(Drawable(HintCells()));
    for (auto& square : grid->gridSquares) {
        EXPECT_NE(std::string("lgdrph").find(ToLetter(square->state.color)), std::string::npos);
        EXPECT_FALSE(square->attachment);
    }
    EXPECT_FALSE(grid->hasBlockers);
}

TEST_F(HintTest, ABoardThatCanNeverLinkIsDealtAFewTimesOnlyAndLeftWithoutAHint) {
    // Three squares in a row can never hold a link of four.
    Build(1, 3);
    grid->ShowHint();
    grid->FindHint();
    EXPECT_TRUE(grid->_cachedHint.empty());
    EXPECT_EQ(engine::Log::Count("Couldn't find a match - shuffling"), 2 * Grid::MAX_REDEALS);
    EXPECT_TRUE(engine::Log::Contains("dealing from every board colour", engine::LogLevel::Warning));
    EXPECT_TRUE(engine::Log::Contains("the board shows no hint", engine::LogLevel::Warning));
    EXPECT_FALSE(grid->hintLineSequence);

    // Colours forbidden all round still leave the board something to link.
    engine::Log::ClearCaptured();
    Build();
    for (ColorEnum color : ColorSquare::gridSquareColors) {
        auto restriction = std::make_shared<ColorDropRestriction>();
        restriction->Init(nullptr, color, -1);
        grid->RegisterDropRestriction(restriction);
    }
    Paint(EMPTY_BOARD);
    grid->FindHint();
    EXPECT_TRUE(Drawable(HintCells()));
}

TEST_F(HintTest, TheLineBonusCountsTheTurnsLinksByMatches) {
    Build();
    // Row 0 gives a 2-match link, row 1 a 3-match link, row 2 a 4-match link.
    Paint({"llllll", "llllll", "llllll", "llllll", "lgllll", "lgrlll"});
    auto two = [&] { return Link({{0, 0}, {1, 0}, {2, 0}, {3, 0}}); };
    auto three = [&] { return Link({{0, 1}, {1, 1}, {2, 1}, {3, 1}}); };
    auto four = [&] { return Link({{0, 2}, {1, 2}, {2, 2}, {3, 2}}); };
    ASSERT_EQ(two()->GetMatches(), 2);
    ASSERT_EQ(three()->GetMatches(), 3);
    ASSERT_EQ(four()->GetMatches(), 4);

    struct Case {
        const char* name;
        float base;
        std::vector<LinePtr> links;
        float bonus;
    };
    const Case cases[] = {
        {"no links", 1, {}, 1},
        {"no links on a raised base", 1.5f, {}, 1.5f},
        {"2, 2, 3 and 4 matches", 1, {two(), two(), three(), four()}, 1.32f},
        {"five 2-match links", 1, {two(), two(), two(), two(), two()}, 1.05f},
        {"a 4-match link on a raised base", 1.1f, {four()}, 1.35f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        grid->lines = c.links;
        grid->baseLineBonus = c.base;
        EXPECT_NEAR(grid->GetLineBonus(), c.bonus, 1e-5f);
    }
}

TEST_F(HintTest, TheBonusTextIsAWholePercentageRoundedHalfToEven) {
    struct Case {
        float lineBonus;
        const char* text;
    };
    const Case cases[] = {
        {1.0f, ""},      {0.5f, ""},     {1.004f, "1%"},
        {1.32f, "32%"},  {2.5f, "150%"}, {1.125f, "12%"},  // 12.5 goes down to the even 12
        {1.375f, "38%"},                                   // 37.5 goes up to the even 38
        {1.626f, "63%"}, {1.05f, "5%"},
    };
    for (const Case& c : cases) EXPECT_EQ(Grid::LineBonusToText(c.lineBonus), c.text) << c.lineBonus;
}

TEST_F(HintTest, TheEndOfTheTurnReleasesItsLinksAndTheBase) {
    Build();
    Paint({"llllll", "llllll", "llllll", "llllll", "llllll", "llllll"});
    LinePtr first = Link({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    LinePtr second = Link({{0, 3}, {0, 4}, {0, 5}, {1, 5}});
    first->AddToGrid();
    second->AddToGrid();
    grid->baseLineBonus = 1.4f;
    grid->OnEndTurn();
    EXPECT_TRUE(grid->lines.empty());
    EXPECT_EQ(grid->baseLineBonus, 1);
    for (auto& square : grid->gridSquares) EXPECT_FALSE(square->line()) << square->key();
}

TEST_F(HintTest, DarknessFollowsTheLiveEnemiesAndRedrawsTheBoardAtOnce) {
    Build();
    Paint({"llllll", "gggggg", "dddddd", "rrrrrr", "pppppp", "hhhhhh"});
    Enemy* dark = engine::Object::Create("Dark")->AddComponent<Enemy>();
    Enemy* plain = engine::Object::Create("Plain")->AddComponent<Enemy>();
    levels->liveEnemies = {plain, dark};
    auto symbolAlpha = [](const GridSquare* square) {
        return square->GetComponent<ColorSquare>()->bgImage->alpha();
    };

    grid->CacheDarkness();
    EXPECT_FALSE(grid->darkness());
    dark->StartDarkness(nullptr);
    EXPECT_TRUE(grid->darkness());
    for (auto& square : grid->gridSquares) EXPECT_EQ(symbolAlpha(square.Get()), 0) << square->key();

    // The dark enemy goes: it is still on the live list while it tells the board.
    dark->OnEnemyDestroy();
    EXPECT_FALSE(grid->darkness());
    for (auto& square : grid->gridSquares) EXPECT_EQ(symbolAlpha(square.Get()), 1) << square->key();
}

}  // namespace
