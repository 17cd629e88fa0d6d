// The board: its layout in 6 by 6 cells, keys, neighbours, blockers' badges, the touch mask and the
// edges used to place texts.
#include <gtest/gtest.h>

#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/PointerHandlers.h"
#include "game/presentation/RaycastMask.h"
#include "tests/game/battle/board/BoardFixture.h"

namespace {

using Cell = std::pair<int, int>;

// Column first, then row, taken from the square's state and not from where it is drawn.
Cell CellOf(const GridSquare* square) {
    return {square->state.col, square->state.row};
}

// The order is kept, so comparing the result checks the sequence as well as the members.
std::vector<Cell> Cells(const std::vector<GridSquare*>& squares) {
    std::vector<Cell> cells;
    for (const GridSquare* square : squares) cells.push_back(CellOf(square));
    return cells;
}

class GridTest : public BoardFixture {};

TEST_F(GridTest, SquaresAreLaidOutInSixBySixCellsWhateverTheBoardSize) {
    // The board is 600 by 480: cells are 100 by 80 and cell (0, 0) is centred at (-250, -200).
    struct Case {
        const char* board;
        int rows, cols, rowOffset;
        Cell square;
        engine::Vec2 centre;
    };
    // A smaller board is centred in the 6 by 6 cells. With 4 columns the margin is (6 - 4) / 2 = 1
    // cell, so column 0 sits at -250 + 100 = -150, and with 4 rows row 0 sits at -200 + 80 = -120.
    // A row offset of 1 adds another 80, giving -40. Rows and columns are centred separately, so 6
    // rows by 4 columns moves sideways only.
    const Case cases[] = {
        {"6 by 6, bottom left", 6, 6, 0, {0, 0}, {-250, -200}},
        {"6 by 6, top right", 6, 6, 0, {5, 5}, {250, 200}},
        {"6 by 6, inside", 6, 6, 0, {2, 3}, {-50, 40}},
        {"4 by 4, bottom left in cell (1, 1)", 4, 4, 0, {0, 0}, {-150, -120}},
        {"4 by 4, top right in cell (4, 4)", 4, 4, 0, {3, 3}, {150, 120}},
        {"4 by 4 one row higher: cell (1, 2)", 4, 4, 1, {0, 0}, {-150, -40}},
        {"6 rows by 4 columns: columns 1 to 4", 6, 4, 0, {0, 0}, {-150, -200}},
        {"6 rows by 4 columns, top right", 6, 4, 0, {3, 5}, {150, 200}},
        {"6 by 6 one row higher", 6, 6, 1, {0, 0}, {-250, -120}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.board);
        Build(c.rows, c.cols);
        // Build puts the static offset back to 0, so it has to be set afterwards. The shift by 0
        // rows then places the existing squares again under the new offset.
        Grid::rowOffset = c.rowOffset;
        grid->ShiftAllUpDown(0);
        EXPECT_EQ(static_cast<int>(grid->gridSquares.size()), c.rows * c.cols);
        GridSquare* square = At(c.square.first, c.square.second);
        ASSERT_NE(square, nullptr);
        engine::Vec3 placed = square->transform().localPosition();
        EXPECT_FLOAT_EQ(placed.x, c.centre.x);
        EXPECT_FLOAT_EQ(placed.y, c.centre.y);
        // Squares keep the size of one cell on smaller boards too; they do not grow to fill the
        // space.
        EXPECT_EQ(square->transform().size(), (engine::Vec2{100, 80}));
        EXPECT_EQ(GridSquareState::CalculatePos(c.square.first, c.square.second),
                  (engine::Vec3{c.centre.x, c.centre.y, 0}));
    }
    // A tutorial's display shift moves a record's cell, not its position.
    Build();
    // This is a copy of the record, so the shift does not touch the square on the board. Row 1
    // shifted by 2 is calculated as row 3.
    GridSquareState shifted = At(1, 1)->state;
    shifted.shiftRow = 2;
    EXPECT_EQ(shifted.CalculatePos(), GridSquareState::CalculatePos(1, 3));
}

TEST_F(GridTest, SquaresAreMadeRowByRowFromTheBottomLeftAndFoundByKey) {
    Build(4, 4);
    std::vector<Cell> order;
    for (auto& square : grid->gridSquares) order.push_back(CellOf(square.Get()));
    EXPECT_EQ(order.front(), (Cell{0, 0}));
    // The index is row * columns + column, so on a board 4 wide index 1 is (1, 0) and index 4 is
    // (0, 1).
    EXPECT_EQ(order[1], (Cell{1, 0}));
    EXPECT_EQ(order[4], (Cell{0, 1}));
    EXPECT_EQ(order.back(), (Cell{3, 3}));
    EXPECT_EQ(At(4, 0), nullptr);
    EXPECT_EQ(At(-1, 2), nullptr);

    Build();
    GridSquare* square = At(2, 5);
    EXPECT_EQ(square->key(), "2_5");
    EXPECT_EQ(square->ToString(), "2_5");
    // The square's key is column then row, but its state prints row then column. Mixing the two up
    // would look up (5, 2) in place of (2, 5).
    EXPECT_EQ(square->state.ToString(), "5_2");
    EXPECT_EQ(square->state.GridSquare(), square);
    for (auto& handle : grid->gridSquares) EXPECT_NE(handle->state.color, ColorEnum::None);

    // A malformed key leaves the position alone.
    square->SetPositionFromKey("3_x");
    // The valid column 3 in the bad key is not applied either: both parts are taken or neither is.
    EXPECT_EQ(square->key(), "2_5");
    square->SetPositionFromKey("4_1");
    EXPECT_EQ(square->key(), "4_1");
}

TEST_F(GridTest, NeighboursComeInTheirFixedOrder) {
    Build();
    // The order is left, right, below, above. Cells outside the board are left out and not
    // returned as null, so a corner gives two entries.
    EXPECT_EQ(Cells(At(0, 0)->GetAdjacent()), (std::vector<Cell>{{1, 0}, {0, 1}}));
    EXPECT_EQ(Cells(At(5, 5)->GetAdjacent()), (std::vector<Cell>{{4, 5}, {5, 4}}));
    EXPECT_EQ(Cells(At(0, 3)->GetAdjacent()), (std::vector<Cell>{{1, 3}, {0, 2}, {0, 4}}));
    // The diagonals follow the four direct neighbours: below left, above right, below right, above
    // left.
    EXPECT_EQ(Cells(At(2, 2)->GetAdjacentIncludingDiagonal()),
              (std::vector<Cell>{{1, 2}, {3, 2}, {2, 1}, {2, 3}, {1, 1}, {3, 3}, {3, 1}, {1, 3}}));
    EXPECT_EQ(Cells(At(0, 0)->GetAdjacentIncludingDiagonal()), (std::vector<Cell>{{1, 0}, {0, 1}, {1, 1}}));
    // The squares above come nearest first and run up to the top row; from the top row itself the
    // list is empty.
    EXPECT_EQ(Cells(At(3, 2)->GetAbove()), (std::vector<Cell>{{3, 3}, {3, 4}, {3, 5}}));
    EXPECT_TRUE(At(1, 5)->GetAbove().empty());
}

TEST_F(GridTest, NeighbourTowardsAnotherSquareStepsAlongTheLongerAxis) {
    Build();
    struct Case {
        Cell from, towards, expected;
    };
    // The larger distance picks the axis. From (2, 2) to (4, 3) it is 2 across against 1 up, so
    // the step goes to (3, 2); to (3, 5) it is 1 against 3, so it goes to (2, 3). A tie goes to
    // the horizontal step.
    const Case cases[] = {
        {{2, 2}, {3, 3}, {3, 2}},  // a diagonal neighbour: the horizontal step
        {{2, 2}, {1, 1}, {1, 2}}, {{2, 2}, {2, 5}, {2, 3}}, {{2, 2}, {4, 3}, {3, 2}},
        {{2, 2}, {3, 5}, {2, 3}}, {{2, 2}, {0, 2}, {1, 2}}, {{2, 2}, {2, 0}, {2, 1}},
        {{2, 2}, {2, 3}, {2, 3}},  // an orthogonal neighbour is itself
        {{2, 2}, {2, 2}, {2, 2}},  // and so is the square itself
    };
    for (const Case& c : cases) {
        GridSquare* step =
            At(c.from.first, c.from.second)->GetNeighborInDirectionOf(*At(c.towards.first, c.towards.second));
        ASSERT_NE(step, nullptr);
        EXPECT_EQ(CellOf(step), c.expected) << c.towards.first << "_" << c.towards.second;
    }
    // Where no square stands, there is no step.
    Build(4, 4);
    GridSquare* corner = At(3, 3);
    // Moving the corner to column 9 leaves no square at (3, 3). From (3, 2) towards (3, 5) the
    // step is one row up, exactly into that gap.
    corner->state.col = 9;
    // Lookups go through the key table, so a changed column is not seen until the table is built
    // again.
    grid->RefreshGridSquaresByKey();
    // The target is not on the board at all; its state's column and row are enough to give the
    // direction.
    GridSquare far;
    far.state.col = 3;
    far.state.row = 5;
    EXPECT_EQ(At(3, 2)->GetNeighborInDirectionOf(far), nullptr);
}

TEST_F(GridTest, ABlockerCarriesAFreshThreeHitBadgeAndTheBoardKnowsItHasBlockers) {
    Build();
    // A board painted without blockers gives a known start, so the flag can change only through
    // the calls below.
    Paint({"llllll", "llllll", "llllll", "llllll", "llllll", "llllll"});
    EXPECT_FALSE(grid->hasBlockers);
    GridSquare* first = At(1, 1);
    GridSquare* second = At(4, 4);

    first->ChangeColor(ColorEnum::Blocker);
    EXPECT_TRUE(grid->hasBlockers);
    EXPECT_FALSE(first->CanLink());
    GridSquareAttachment* badge = first->attachment.Get();
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->countsLeft, 3);
    EXPECT_EQ(badge->text->text(), "3");
    EXPECT_EQ(badge->gameObject()->parent(), first->gameObject());
    EXPECT_EQ(badge->transform().size(), first->transform().size());

    // Placing a blocker again gives it 3 fresh hits on a new badge.
    badge->countsLeft = 1;
    // The label does not follow the counter by itself; it is written when the badge is refreshed.
    badge->RefreshUI();
    EXPECT_EQ(badge->text->text(), "1");
    engine::Handle<GridSquareAttachment> old = badge;
    first->ChangeColor(ColorEnum::Blocker);
    // The replaced badge is destroyed at the end of the frame, so its handle turns false only
    // after one has run.
    Frames(1);
    EXPECT_FALSE(old);
    ASSERT_TRUE(first->attachment);
    EXPECT_EQ(first->attachment->countsLeft, 3);
    badge = first->attachment.Get();
    badge->countsLeft = 0;
    // At zero hits the label is empty and does not show "0".
    badge->RefreshUI();
    EXPECT_EQ(badge->text->text(), "");

    // One of two blockers gone: still blockers; the last one gone: none.
    second->ChangeColor(ColorEnum::Blocker);
    // The mark is set by hand to show that a colour change clears it along with the badge.
    first->replaceMe = true;
    first->ChangeColor(ColorEnum::Red);
    EXPECT_FALSE(first->attachment);
    EXPECT_FALSE(first->replaceMe);
    // The flag depends on the whole board: the square at (4, 4) still holds a blocker, so clearing
    // the first one must not reset it.
    EXPECT_TRUE(grid->hasBlockers);
    second->ChangeColor(ColorEnum::Green);
    EXPECT_FALSE(grid->hasBlockers);
    EXPECT_EQ(second->GetComponent<ColorSquare>()->color(), ColorEnum::Green);
}

TEST_F(GridTest, HazardSquaresCannotLink) {
    Build();
    GridSquare* square = At(0, 0);
    // One square goes through all the colours in turn, so each change must also undo what the
    // previous one left behind, such as the blocker's badge.
    for (ColorEnum color :
         {ColorEnum::Empty, ColorEnum::Bomb, ColorEnum::Slime, ColorEnum::Blocker, ColorEnum::Poison}) {
        square->ChangeColor(color);
        EXPECT_FALSE(square->CanLink()) << static_cast<int>(color);
    }
    // None can link although Empty cannot: the two values are not interchangeable.
    for (ColorEnum color : {ColorEnum::Ltblue, ColorEnum::Heart, ColorEnum::Purple, ColorEnum::None}) {
        square->ChangeColor(color);
        EXPECT_TRUE(square->CanLink()) << static_cast<int>(color);
    }
}

// Counts the presses that reach its object.
struct PressCounter : engine::Component, engine::PressHandler {
    int presses = 0;
    void OnPointerDown(engine::PointerEventData&) override { ++presses; }
};

TEST_F(GridTest, WithoutDiagonalAssistOnlyACircleAroundTheCentreTakesTheFinger) {
    for (bool noDiagonalAssist : {false, true}) {
        SCOPED_TRACE(noDiagonalAssist);
        // The switch is read while the squares are made, so it has to be set before Build;
        // changing it afterwards would not add or remove the masks.
        battle->noDiagonalAssist = noDiagonalAssist;
        Build();
        Frames(1);
        GridSquare* square = At(2, 2);
        auto* mask = square->GetComponent<RaycastMask>();
        EXPECT_EQ(mask != nullptr, noDiagonalAssist);
        if (mask) {
            EXPECT_EQ(mask->maskType(), RaycastMask::MaskType::RADIUS);
            // The radius is a share of the square's width: 0.4 * 100 = 40 units.
            EXPECT_FLOAT_EQ(mask->radiusPercent, 0.4f);
        }
        auto* counter = square->gameObject()->AddComponent<PressCounter>();
        engine::Vec3 centre = square->transform().position();
        // 35 units from the centre of a 100-unit-wide square lies inside the circle; 39 inside the square
        // but outside the circle (its radius is 40).
        engine::Pointer::Tap({centre.x + 35, centre.y});
        Frames(1);
        EXPECT_EQ(counter->presses, 1);
        // The point lies 30 across and 30 up, about 42.4 from the centre. That is beyond the
        // radius of 40 but still within the half sizes of 50 and 40, so a square without the mask
        // counts it.
        engine::Pointer::Tap({centre.x + 30, centre.y + 30});
        Frames(1);
        EXPECT_EQ(counter->presses, noDiagonalAssist ? 1 : 2);
    }
}

TEST_F(GridTest, RebuildingDestroysTheOldSquaresAndReleasesTheOldLinks) {
    Build();
    engine::Handle<GridSquare> old = At(0, 0);
    LinePtr line = Link({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    // The link, the bonus and the row offset are all changed first, so the checks after the second
    // Build prove a real reset and not untouched defaults.
    line->AddToGrid();
    grid->baseLineBonus = 1.5f;
    Grid::rowOffset = 1;

    Build(4, 4);
    EXPECT_TRUE(grid->lines.empty());
    EXPECT_EQ(grid->baseLineBonus, 1);
    EXPECT_EQ(Grid::rowOffset, 0);
    EXPECT_TRUE(grid->hidden);
    EXPECT_EQ(grid->gridSquares.size(), 16u);
    // The old square still exists until the frame ends, so it can be asked here whether it let go
    // of its link.
    EXPECT_FALSE(old->line());
    Frames(1);
    EXPECT_FALSE(old);
    // Exactly 16 children remain: none of the 36 old squares is left under the board.
    EXPECT_EQ(grid->gameObject()->childCount(), 16);
}

TEST_F(GridTest, TextEdgesSeeOnlyActiveSquares) {
    // The board's centre is the screen's: once laid out, world y = board y + 500.
    Build();
    Frames(1);
    // The edges are measured at square centres, not at their borders: the top row's centre is 200
    // above the middle of the board.
    EXPECT_FLOAT_EQ(grid->FindHighestPos(10), 500 + 200 + 10);
    EXPECT_FLOAT_EQ(grid->FindLowestPos(-10, false), 500 - 200 - 10);
    // The lowest row is row 0: "or highest" answers with the top edge instead, the offset turned round.
    EXPECT_FLOAT_EQ(grid->FindLowestPos(-10, true), 500 + 200 + 10);

    // With row 0 hidden the lowest row is row 1, which is not "too low".
    for (int col = 0; col < 6; ++col) At(col, 0)->gameObject()->SetActive(false);
    // Row 1 is centred at -200 + 80 = -120, and the offset keeps its sign because the answer is
    // again the lower edge.
    EXPECT_FLOAT_EQ(grid->FindLowestPos(-10, true), 500 - 120 - 10);

    battle->hideGridAtStart = true;
    Build();
    for (auto& square : grid->gridSquares) EXPECT_FALSE(square->gameObject()->activeSelf());
    // With no active square the search returns its starting value, -9999 for the highest and 9999
    // for the lowest, moved by the board's 500. Asking for "or highest" does not change this.
    EXPECT_FLOAT_EQ(grid->FindHighestPos(0), 500 - 9999);
    EXPECT_FLOAT_EQ(grid->FindLowestPos(0, true), 500 + 9999);
}

TEST_F(GridTest, ShowAndHideToggleOnceAndReachTheBadgesEffects) {
    Build();
    GridSquare* blocker = At(1, 1);
    blocker->ChangeColor(ColorEnum::Blocker);
    // The effect hangs below the badge's object, so showing and hiding must reach past the square
    // and the badge to their descendants.
    auto* sparks = engine::Object::Create("sparks", blocker->attachment->gameObject())
                       ->AddComponent<engine::ParticleSystem>();
    EXPECT_TRUE(grid->hidden);
    grid->OnShow();
    EXPECT_FALSE(grid->hidden);
    EXPECT_TRUE(sparks->isPlaying());
    grid->OnHide();
    EXPECT_TRUE(grid->hidden);
    EXPECT_FALSE(sparks->isPlaying());
    // Hiding a hidden board does nothing.
    sparks->Play();
    grid->OnHide();
    EXPECT_TRUE(sparks->isPlaying());
}

TEST_F(GridTest, AnimatedMovesHoldTheCallersStepUntilTheyArrive) {
    Build();
    GridSquare* square = At(0, 0);
    square->state.row = 3;
    PendingActionPtr root = AnimationManager::GetNewRootAction();
    bool after = false;
    square->RefreshPosition(root, true, 0.1f);
    // The step is added to the same root after the move, so it runs when the move has finished and
    // not when it is queued.
    root->AddAction([&](PendingActionPtr) { after = true; });
    Seconds(0.2);
    EXPECT_FALSE(after);
    EXPECT_LT(square->transform().localPosition().y, GridSquareState::CalculatePos(0, 3).y);
    // In total 0.45 seconds have passed, by which time the move over three rows, 240 units, has
    // arrived.
    Seconds(0.25);
    EXPECT_TRUE(after);
    EXPECT_FLOAT_EQ(square->transform().localPosition().y, GridSquareState::CalculatePos(0, 3).y);

    // Placing at once stops a running move.
    square->state.row = 0;
    // This starts a move back to row 0, which the immediate placement on row 1 has to cancel.
    square->RefreshPosition(nullptr, true, 0);
    square->state.row = 1;
    square->RefreshPosition();
    // The wait is longer than the earlier move needed, so a move left running would have pulled
    // the square down to row 0 by now.
    Seconds(0.5);
    EXPECT_FLOAT_EQ(square->transform().localPosition().y, GridSquareState::CalculatePos(0, 1).y);
}

TEST_F(GridTest, RefillColoursLeaveOutTheHeartWhenRepairsAreHidden) {
    battle->hideRepairs = true;
    // The list is compared in order, so rearranging the colours fails here too.
    EXPECT_EQ(grid->GetValidColors(),
              (std::vector<ColorEnum>{ColorEnum::Ltblue, ColorEnum::Green, ColorEnum::Dkblue, ColorEnum::Red,
                                      ColorEnum::Purple}));
    Build();
    // The switch was set before Build, so the first fill of the board has to respect it as well as
    // later refills.
    for (auto& square : grid->gridSquares) EXPECT_NE(square->state.color, ColorEnum::Heart);
    battle->hideRepairs = false;
    EXPECT_EQ(grid->GetValidColors().size(), 6u);
}

}  // namespace
