#include "game/battle/combat/CombatSeams.h"

#include <string>

#include "engine/core/Log.h"

namespace {

void Trace(const std::string& operation) {
    engine::Log::Debug("[seam] " + operation);
}

}  // namespace

void CombatSeams::AnimateWaveText(const PendingActionPtr&) {
    Trace("GameEngine.AnimateWaveText");
}

void CombatSeams::OnWin() {
    Trace("GameEngine.OnWin");
}
