/*
 * Queues one step that looks up the owner enemy when it runs and starts the darkness through it,
 * or does nothing without one.
 */
#include "game/abilities/DarknessAbility.h"

#include "game/abilities/AbilityTargets.h"
#include "game/battle/combat/Enemy.h"

void DarknessAbility::Execute(const PendingActionPtr& invoker) {
    auto self = shared_from_this();
    invoker->AddAction([self](PendingActionPtr) {
        if (Enemy* enemy = AbilityTargets::OwnerEnemy(*self, "DarknessAbility"))
            enemy->StartDarkness(self.get());
    });
}

void DarknessAbility::SetDescription() {
    description = "Makes orbs invisible until starting a link.";
}
