/*
 * Queues a step that looks up the owner and starts the silence on it; if no owner enemy is found
 * then, nothing changes.
 */
#include "game/abilities/SilenceHeroesAbility.h"

#include "game/abilities/AbilityTargets.h"
#include "game/battle/combat/Enemy.h"

void SilenceHeroesAbility::Execute(const PendingActionPtr& invoker) {
    auto self = shared_from_this();
    invoker->AddAction([self](PendingActionPtr) {
        if (Enemy* enemy = AbilityTargets::OwnerEnemy(*self, "SilenceHeroesAbility"))
            enemy->StartSilenceHeroes(self.get());
    });
}

void SilenceHeroesAbility::SetDescription() {
    description = "You can't use abilities.";
}
