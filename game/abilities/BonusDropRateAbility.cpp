/*
 * Adds the record's bonus to the battle's drop rate multiplier from a queued action.
 */
#include "game/abilities/BonusDropRateAbility.h"

#include "game/abilities/AbilityData.h"
#include "game/abilities/AbilityText.h"
#include "game/battle/board/GameEngine.h"
#include "game/sequencing/OptionalManager.h"

void BonusDropRateAbility::Execute(const PendingActionPtr& invoker) {
    const float bonus = data->FloatField("bonus");
    invoker->AddAction([bonus](PendingActionPtr) {
        // Firings add up: 0.2 twice raises the multiplier by 0.4. Without a battle the bonus is
        // lost.
        if (GameEngine* battle = OptionalManager<GameEngine>()) battle->dropRateMultiplier += bonus;
    });
}

void BonusDropRateAbility::SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const {
    fields.push_back({"float", "bonus", ""});
}

void BonusDropRateAbility::SetDescription() {
    description =
        AbilityText::Percent(data->FloatField("bonus")) + " bonus chance of getting rare and epic nanobots";
}
