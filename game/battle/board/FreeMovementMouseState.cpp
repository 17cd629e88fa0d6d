/*
 * Carries one board square under the finger and trades cells with each square it passes over. The
 * press stores the square in a handle that the other handlers read, so with no held square they
 * change nothing. A swap exchanges only the row and column in the two states, while the held
 * square's place on screen keeps following the pointer until the release animates it into the cell
 * it last took. Leaving the state runs the same release.
 */
#include "game/battle/board/FreeMovementMouseState.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Group.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/RectUtility.h"
#include "game/battle/board/GameEngine.h"
#include "game/battle/board/Grid.h"
#include "game/battle/board/GridSquare.h"
#include "game/sequencing/AnimationManager.h"
#include "game/sequencing/OptionalManager.h"

void FreeMovementMouseState::ProcessDown(engine::Object* object) {
    GridSquare* square = object ? object->GetComponent<GridSquare>() : nullptr;
    if (!square) return;
    if (Grid* grid = OptionalManager<Grid>()) grid->HideHint();
    clickedGridSquare = square;
    // The squares under the held symbol must see the finger come over them.
    engine::Group* group = square->GetComponent<engine::Group>();
    if (!group) group = square->gameObject()->AddComponent<engine::Group>();
    group->SetBlocksRaycasts(false);
    GameEngine* battle = OptionalManager<GameEngine>();
    if (battle && !battle->timerAction) battle->StartFreeMovementTurn();
}

void FreeMovementMouseState::ProcessUpdate() {
    GridSquare* held = clickedGridSquare.Get();
    if (!held) return;
    engine::Transform* parent = held->transform().parent();
    if (!parent) return;
    engine::Vec2 local;
    if (!engine::RectUtility::ScreenPointToLocal(*parent, engine::Pointer::position(), &local)) return;
    held->transform().SetLocalPosition({local.x, local.y, 0});
}

void FreeMovementMouseState::ProcessEnter(engine::Object* object) {
    GridSquare* held = clickedGridSquare.Get();
    if (!held) return;
    GridSquare* entered = object ? object->GetComponent<GridSquare>() : nullptr;
    if (entered) engine::Log::Debug(entered->state.ToString());
    if (!entered || entered == held) return;
    // With the held square at row 0, col 1 and the entered one at row 0, col 2, the held square
    // now owns col 2 and the other col 1.
    std::swap(held->state.row, entered->state.row);
    std::swap(held->state.col, entered->state.col);
    // Only the displaced square is animated; the held one is placed by ProcessUpdate until it is
    // released.
    entered->RefreshPosition(AnimationManager::GetNewRootAction(), true, 0);
    if (Grid* grid = OptionalManager<Grid>()) grid->RefreshGridSquaresByKey();
}

void FreeMovementMouseState::ProcessUp(engine::Object*) {
    if (GridSquare* held = clickedGridSquare.Get()) {
        held->RefreshPosition(AnimationManager::GetNewRootAction(), true, 0);
        if (engine::Group* group = held->GetComponent<engine::Group>()) {
            // The group goes at the end of the frame; until then the square takes the finger again.
            group->SetBlocksRaycasts(true);
            engine::Object::Destroy(group);
        }
    }
    clickedGridSquare.Reset();
}

void FreeMovementMouseState::LeaveState() {
    ProcessUp(nullptr);
}
