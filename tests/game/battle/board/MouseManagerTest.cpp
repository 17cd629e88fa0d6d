// The pointer dispatcher and its small states, driven by taps on real frames: where a press on an enemy
// picks the target, suspended input, state changes and menu clicks.
#include <gtest/gtest.h>

#include "game/battle/combat/Enemy.h"
#include "game/battle/combat/LevelManager.h"
#include "tests/game/battle/board/PointerFixture.h"

namespace {

class MouseManagerTest : public PointerFixture {
protected:
    MouseManagerTest() {
        Build();
        Paint({"dddddd", "pdpdpd", "dpdpdp", "gggggg", "rrrrrr", "llllll"});
        engine::Object* canvas = grid->gameObject()->parent();
        enemy = MakeTarget<Enemy>(canvas, "Enemy", {500, 900});
        Frames(1);
    }

    template <class T>
    static T* MakeTarget(engine::Object* canvas, const std::string& name, engine::Vec2 screen) {
        engine::Object* object = MakeRect(canvas, name, {80, 80});
        object->transform.SetPosition({screen.x, screen.y, 0});
        object->AddComponent<engine::Image>();
        return object->AddComponent<T>();
    }

    Enemy* enemy = nullptr;
};

TEST_F(MouseManagerTest, EnemyPressesPickTheTargetInTheReadyDrawAndBonusStatesOnly) {
    struct Case {
        const char* state;
        bool targets;
    };
    const Case cases[] = {{"ready", true},    {"draw", true},  {"bonus", true},
                          {"default", false}, {"menu", false}, {"free", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        mouse->ChangeState(StateNamed(c.state), true);
        Tap(enemy->gameObject());
        EXPECT_EQ(levels->currentTarget(), c.targets ? enemy : nullptr);
        // Pressing the target again clears it.
        Tap(enemy->gameObject());
        EXPECT_EQ(levels->currentTarget(), nullptr);
        EXPECT_EQ(StateName(), c.state);
    }
}

TEST_F(MouseManagerTest, SuspendedInputLosesEveryEventButTheStatesStillRunEachFrame) {
    mouse->ChangeState(&mouse->readyState);
    mouse->suspendInput = true;
    Run("P00 M10 M20 M30 U");
    EXPECT_EQ(StateName(), "ready");
    EXPECT_TRUE(grid->lines.empty());

    // A symbol held in free movement follows the finger, suspended or not; the squares it passes over
    // no longer swap.
    mouse->suspendInput = false;
    battle->freeMovementEnabled = true;
    battle->freeMovementTime = 5;
    Run("P00");
    ASSERT_EQ(StateName(), "free");
    mouse->suspendInput = true;
    Run("M22");
    EXPECT_EQ(At(0, 0)->transform().position().xy(), ScreenOf(At(2, 2)->gameObject()));
    EXPECT_EQ(At(2, 2)->state.color, ColorEnum::Green);
    EXPECT_EQ(mouse->freeMovementState.clickedGridSquare.Get(), At(0, 0));
    // The release was lost too: the symbol is still held.
    Run("U");
    EXPECT_EQ(mouse->freeMovementState.clickedGridSquare.Get(), At(0, 0));
}

TEST_F(MouseManagerTest, ChangingStateLeavesTheCurrentOneEvenWhenItStaysUnlessTold) {
    mouse->ChangeState(&mouse->readyState);
    Run("P00 M10");
    ASSERT_EQ(DrawnCells().size(), 2u);
    mouse->ChangeState(&mouse->drawState, true);
    EXPECT_EQ(DrawnCells().size(), 2u);
    // Leaving the draw state, even for itself, releases the link: it is judged and taken off the board.
    mouse->ChangeState(&mouse->drawState);
    EXPECT_TRUE(DrawnCells().empty());
    EXPECT_EQ(FloatingTextStrings(), std::vector<std::string>{"Too short!"});
    EXPECT_FALSE(At(0, 0)->line());
    // The rejection went back to the ready state, but the state asked for is made current after leaving.
    EXPECT_EQ(StateName(), "draw");
    Release();
    Frames(1);
}

TEST_F(MouseManagerTest, InTheMenusPressesAndClicksOnBattleTargetsDoNothing) {
    // Overlay tips, the one thing a menu click toggles, have their own tests.
    mouse->ChangeState(&mouse->menuState);
    Tap(enemy->gameObject());
    EXPECT_EQ(StateName(), "menu");
    // Presses mean nothing in the menus.
    Run("P00 M10 M20 M30 U");
    EXPECT_TRUE(grid->lines.empty());
    EXPECT_EQ(StateName(), "menu");
}

}  // namespace
