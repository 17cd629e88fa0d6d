#include "game/battle/combat/CombatSeams.h"

#include <string>

#include "engine/core/Log.h"

namespace {

void Trace(const std::string& operation) {
    engine::Log::Debug("[seam] " + operation);
}

}  // namespace

void CombatSeams::TriggerAbilities(const PendingActionPtr&, AbilityTrigger trigger, engine::Object*) {
    Trace("GameEngine.TriggerAbilities " + std::to_string(static_cast<int>(trigger)));
}

void CombatSeams::AnimateWaveText(const PendingActionPtr&) {
    Trace("GameEngine.AnimateWaveText");
}

void CombatSeams::OnWin() {
    Trace("GameEngine.OnWin");
}

void CombatSeams::StartEnemyAbilities(Enemy*) {
    Trace("AbilityUser.StartGame");
}

void CombatSeams::OnEnemySpawned(Enemy*, const PendingActionPtr&) {
    Trace("AbilityUser.OnEnemySpawned");
}
