/*
 * Queues an action that sets the team's aoeLinksNeeded to the record's requirement, and does
 * nothing if there is no HeroManager when the action runs.
 */
#include "game/abilities/EasierAOEAbility.h"

#include "game/abilities/AbilityData.h"
#include "game/battle/combat/HeroManager.h"
#include "game/sequencing/OptionalManager.h"

void EasierAOEAbility::Execute(const PendingActionPtr& invoker) {
    const int requirement = data->IntField("requirement");
    invoker->AddAction([requirement](PendingActionPtr) {
        // The number replaces the old one instead of lowering it, so uses do not add up: the last
        // one to run decides.
        if (HeroManager* team = OptionalManager<HeroManager>()) team->aoeLinksNeeded = requirement;
    });
}

void EasierAOEAbility::SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const {
    fields.push_back({"int", "requirement", ""});
}

void EasierAOEAbility::SetDescription() {
    description =
        "Only need " + std::to_string(data->IntField("requirement")) + " links to trigger multi-attack";
}
