/*
 * Adds the record's bonus to the splash share kept on the HeroManager, in a queued step.
 */
#include "game/abilities/SplashKillingAttackAbility.h"

#include "game/abilities/AbilityData.h"
#include "game/abilities/AbilityText.h"
#include "game/battle/combat/HeroManager.h"
#include "game/sequencing/OptionalManager.h"

void SplashKillingAttackAbility::Execute(const PendingActionPtr& invoker) {
    const float bonus = data->FloatField("bonus");
    invoker->AddAction([bonus](PendingActionPtr) {
        // Firings add up: two with a bonus of 0.25 raise the share by 0.5. The description shows
        // one firing's bonus, not the total.
        if (HeroManager* team = OptionalManager<HeroManager>()) team->splashKillingAttack += bonus;
    });
}

void SplashKillingAttackAbility::SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const {
    fields.push_back({"float", "bonus", ""});
}

void SplashKillingAttackAbility::SetDescription() {
    description = "Killing attacks splash " + AbilityText::Percent(data->FloatField("bonus")) +
                  " damage onto next enemy";
}
