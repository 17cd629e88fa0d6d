/*
 * Sends a "Freeze!" text to each chosen enemy and freezes it from the callback, with the record's
 * target count setting how many are picked.
 */
#include "game/abilities/FreezeEnemyAbility.h"

#include "game/abilities/AbilityData.h"
#include "game/abilities/AbilityMarker.h"
#include "game/abilities/AbilityTargets.h"
#include "game/abilities/AbilityText.h"
#include "game/battle/combat/Enemy.h"

void FreezeEnemyAbility::Execute(const PendingActionPtr& invoker) {
    // The callback shares ownership of the ability, so the bare pointer handed to StartFrozen is
    // valid during that call.
    AbilityPtr self = shared_from_this();
    // The targets are picked now, before the texts fly.
    AbilityMarker::FlyToEach(
        invoker, "Freeze!", AbilityMarker::OwnerPosition(*this),
        AbilityTargets::CurrentTargetThenByCountdown(data->IntField("targets"), true),
        [self](Enemy& enemy, const PendingActionPtr&) { enemy.StartFrozen(self.get()); });
}

void FreezeEnemyAbility::SetDescription() {
    description = "Freeze " + AbilityText::Enemies(data->IntField("targets")) + " until they are attacked";
}

void FreezeEnemyAbility::SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const {
    fields.push_back({"int", "targets", ""});
}
