/*
 * Picks one enemy when Execute runs, flies a "Reprogram!" text to it and reprograms it on arrival.
 * The number of turns is read from the record at that moment.
 */
#include "game/abilities/ReprogramEnemyAbility.h"

#include "game/abilities/AbilityData.h"
#include "game/abilities/AbilityMarker.h"
#include "game/abilities/AbilityTargets.h"
#include "game/battle/combat/Enemy.h"

void ReprogramEnemyAbility::Execute(const PendingActionPtr& invoker) {
    Enemy* target = AbilityTargets::CurrentTarget();
    if (!target) {
        std::vector<Enemy*> enemies = AbilityTargets::LiveEnemies();
        // The list must be sorted before front() is taken, so that the fallback is the enemy
        // closest to attacking.
        AbilityTargets::SortByCountdown(enemies);
        if (!enemies.empty()) target = enemies.front();
    }
    // With no live enemy to fall back on, nothing is queued.
    if (!target) return;
    AbilityPtr self = shared_from_this();
    AbilityMarker::FlyToEach(invoker, "Reprogram!", AbilityMarker::OwnerPosition(*this), {target},
                             [self](Enemy& enemy, const PendingActionPtr&) {
                                 enemy.StartReprogrammed(self.get(), self->data->IntField("turns"));
                             });
}

void ReprogramEnemyAbility::SetDescription() {
    description =
        "Reprogram an enemy to fight for you for " + std::to_string(data->IntField("turns")) + " turns";
}

void ReprogramEnemyAbility::SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const {
    fields.push_back({"int", "turns", ""});
}
