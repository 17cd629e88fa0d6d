/*
 * A press blanks the symbol of the square under it, marks that square for replacement and has the
 * grid refill without delay.
 */
#include "game/battle/board/DebugMouseState.h"

#include "engine/core/Object.h"
#include "game/battle/board/Grid.h"
#include "game/battle/board/GridSquare.h"

void DebugMouseState::ProcessDown(engine::Object* object) {
    GridSquare* square = object ? object->GetComponent<GridSquare>() : nullptr;
    if (!square) return;
    square->ChangeColor(ColorEnum::None);
    square->replaceMe = true;
    if (Grid* grid = Grid::instance()) grid->ClearAndRefill(0);
}
