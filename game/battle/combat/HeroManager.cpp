#include "game/battle/combat/HeroManager.h"

#include <string>

#include "engine/core/Log.h"

void HeroManager::NonEnemyDamage(const PendingActionPtr&, int damage) {
    engine::Log::Debug("the wall takes " + std::to_string(damage) + " damage from no enemy");
}
