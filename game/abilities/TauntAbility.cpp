/*
 * Queues an action that looks up the owning enemy only when it runs and starts its taunting;
 * without such an enemy it does nothing.
 */
#include "game/abilities/TauntAbility.h"

#include "game/abilities/AbilityTargets.h"
#include "game/battle/combat/Enemy.h"

void TauntAbility::Execute(const PendingActionPtr& invoker) {
    auto self = shared_from_this();
    invoker->AddAction([self](PendingActionPtr) {
        if (Enemy* enemy = AbilityTargets::OwnerEnemy(*self, "TauntAbility"))
            enemy->StartTaunting(self.get());
    });
}

void TauntAbility::SetDescription() {
    description = "Can only target this nanobot";
}
