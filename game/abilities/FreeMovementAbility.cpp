/*
 * Queues an action that turns on the battle's free movement for the record's number of seconds;
 * without a record or a running battle nothing happens.
 */
#include "game/abilities/FreeMovementAbility.h"

#include "game/abilities/AbilityData.h"
#include "game/battle/board/GameEngine.h"
#include "game/sequencing/OptionalManager.h"

void FreeMovementAbility::Execute(const PendingActionPtr& invoker) {
    if (!data) return;
    // Read before queuing, so the action carries just the number and needs neither the ability nor
    // its record.
    const int seconds = data->IntField("seconds");
    invoker->AddAction([seconds](PendingActionPtr) {
        if (GameEngine* battle = OptionalManager<GameEngine>())
            battle->EnableFreeMovement(static_cast<float>(seconds));
    });
}

void FreeMovementAbility::SetDescription() {
    if (!data) return;
    description = "Freely move all orbs for " + std::to_string(data->IntField("seconds")) + " seconds";
}

void FreeMovementAbility::SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const {
    fields.push_back({"int", "seconds", ""});
}
