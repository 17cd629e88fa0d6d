/*
 * Flies a "Poison!" text to each chosen enemy and poisons it on arrival. The targets are fixed
 * when Execute runs, before anything flies.
 */
#include "game/abilities/PoisonEnemyAbility.h"

#include "game/abilities/AbilityData.h"
#include "game/abilities/AbilityMarker.h"
#include "game/abilities/AbilityTargets.h"
#include "game/abilities/AbilityText.h"
#include "game/battle/combat/Enemy.h"

void PoisonEnemyAbility::Execute(const PendingActionPtr& invoker) {
    auto self = std::static_pointer_cast<PoisonEnemyAbility>(shared_from_this());
    AbilityMarker::FlyToEach(
        invoker, "Poison!", AbilityMarker::OwnerPosition(*this),
        AbilityTargets::CurrentTargetThenByCountdown(data->IntField("targets"), false),
        [self](Enemy& enemy, const PendingActionPtr&) {
            // The damage is worked out on arrival, so a change in the owner's damage during the
            // flight counts.
            enemy.StartPoisoned(self.get(),
                                AbilityText::OwnerDamageTimes(*self, self->data->FloatField("multiplier")));
        });
}

void PoisonEnemyAbility::SetDescription() {
    // Uses outside the popup leave the description as it was. The number in brackets is worked out
    // now: owner damage 40 with a multiplier of 1.5 shows 60.
    if (!IsActive()) return;
    description = "Poison " + AbilityText::Enemies(data->IntField("targets")) + " for " +
                  AbilityText::Number(data->FloatField("multiplier")) + "x .id. (" +
                  std::to_string(AbilityText::OwnerDamageTimes(*this, data->FloatField("multiplier"))) +
                  ") every turn";
}

void PoisonEnemyAbility::SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const {
    fields.push_back({"int", "targets", ""});
    fields.push_back({"float", "multiplier", ""});
}
