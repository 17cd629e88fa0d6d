/*
 * Switches the battle into free movement on behalf of abilities, tracing each request to the debug
 * log before deciding whether to act.
 */
#include "game/abilities/AbilitySeams.h"

#include <string>

#include "engine/core/Log.h"
#include "game/battle/board/GameEngine.h"
#include "game/battle/board/Grid.h"
#include "game/battle/board/OptionalManager.h"

namespace {

void Trace(const std::string& operation) {
    engine::Log::Debug("[seam] " + operation);
}

}  // namespace

void AbilitySeams::EnableFreeMovement(int seconds) {
    Trace("GameEngine.EnableFreeMovement " + std::to_string(seconds));
    GameEngine* battle = OptionalManager<GameEngine>();
    // A repeated request neither extends nor restarts the running time: 10 seconds asked during
    // free movement change nothing.
    if (!battle || battle->freeMovementEnabled) return;
    battle->freeMovementEnabled = true;
    battle->freeMovementTime = static_cast<float>(seconds);
    if (Grid* grid = OptionalManager<Grid>()) grid->ClearHint();
}
