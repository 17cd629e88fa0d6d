// Free movement through the pointer: a held symbol swaps its way along the drag, drops on release, and
// drops when the period ends under the finger.
#include <gtest/gtest.h>

#include "engine/ui/Group.h"
#include "tests/game/battle/board/PointerFixture.h"

namespace {

class FreeMovementMouseStateTest : public PointerFixture {
protected:
    FreeMovementMouseStateTest() {
        Build();
        Paint({"dddddd", "pdpdpd", "dpdpdp", "gggggg", "rrrrrr", "lgdrph"});
        battle->freeMovementEnabled = true;
        battle->freeMovementTime = 5;
        mouse->ChangeState(&mouse->readyState);
        Frames(1);
    }

    std::string BottomRow() const { return Picture().back(); }
    engine::Vec2 CellCentre(int col, int row) const {
        return grid->LocalToGlobal(GridSquareState::CalculatePos(col, row)).xy();
    }
};

TEST_F(FreeMovementMouseStateTest, AHeldSymbolSwapsAlongTheDragAndDropsIntoItsLastCell) {
    struct Case {
        const char* name;
        const char* script;
        const char* bottomRow;
        // Where the light-blue symbol ends.
        int col;
    };
    // Each move waits for the swapped square to reach its new cell, as a finger is slower than a frame.
    const Case cases[] = {
        {"along three squares: each shifts one cell back", "P00 M10 W0.3 M20 W0.3 M30 W0.3 U", "gdrlph", 3},
        {"back into the cell it came from: it swaps again", "P00 M10 W0.3 M20 W0.3 M10 W0.3 U", "gldrph", 1},
        {"released without entering another square", "P00 U", "lgdrph", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build();
        Paint({"dddddd", "pdpdpd", "dpdpdp", "gggggg", "rrrrrr", "lgdrph"});
        Frames(1);
        GridSquare* held = At(0, 0);
        Run(c.script);
        EXPECT_EQ(BottomRow(), c.bottomRow);
        EXPECT_EQ(held->state.col, c.col);
        EXPECT_FALSE(mouse->freeMovementState.clickedGridSquare);
        Seconds(0.3);
        // Every square sits in its cell, the dropped one too, and takes the finger again.
        for (int col = 0; col < 6; ++col)
            EXPECT_EQ(At(col, 0)->transform().position().xy(), CellCentre(col, 0));
        EXPECT_EQ(held->GetComponent<engine::Group>(), nullptr);
        EXPECT_EQ(StateName(), "free");
    }
}

TEST_F(FreeMovementMouseStateTest, TheFirstPressStartsThePeriodAndItsEndDropsTheHeldSymbol) {
    Frames(30);
    EXPECT_FALSE(battle->timerAction);
    Run("P00 M10");
    ASSERT_TRUE(battle->timerAction);
    EXPECT_NEAR(battle->timerAction->GetTimeUntil(), 5, 0.05);
    // The held symbol follows the finger, off its cells too.
    engine::Pointer::Move({900, 900});
    Frames(1);
    EXPECT_EQ(At(1, 0)->transform().position().xy(), (engine::Vec2{900, 900}));
    EXPECT_EQ(At(1, 0)->state.color, ColorEnum::Ltblue);

    Seconds(5);
    EXPECT_EQ(StateName(), "ready");
    EXPECT_FALSE(battle->freeMovementEnabled);
    EXPECT_FALSE(mouse->freeMovementState.clickedGridSquare);
    Seconds(0.3);
    EXPECT_EQ(At(1, 0)->transform().position().xy(), CellCentre(1, 0));
    // Presses draw links again.
    Release();
    Frames(1);
    Run("P02 ?draw U");
}

}  // namespace
