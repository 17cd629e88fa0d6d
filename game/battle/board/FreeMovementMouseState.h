// The free-movement state, current while a free-movement ability lets the player rearrange the board:
// a pressed symbol is picked up and follows the finger, every square the finger enters swaps places with
// it, and on release it drops into the cell it now owns. The first press of the period starts its timer.
#pragma once

#include "engine/core/Handle.h"
#include "game/battle/board/MouseState.h"

class GridSquare;

class FreeMovementMouseState : public MouseState {
public:
    // The square being held, or none.
    engine::Handle<GridSquare> clickedGridSquare;

    void ProcessDown(engine::Object* object) override;
    // The held square follows the finger.
    void ProcessUpdate() override;
    void ProcessEnter(engine::Object* object) override;
    // Drops the held square; the argument is not used.
    void ProcessUp(engine::Object* object) override;
    // Drops any held square.
    void LeaveState() override;
};
