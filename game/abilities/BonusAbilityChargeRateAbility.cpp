/*
 * Raises the charge multiplier of the heroes of one colour from a queued action. The record is
 * read at the firing, but the team is looked up when the action runs, so a hero's colour at that
 * moment counts.
 */
#include "game/abilities/BonusAbilityChargeRateAbility.h"

#include "game/abilities/AbilityData.h"
#include "game/abilities/AbilityTargets.h"
#include "game/abilities/AbilityText.h"
#include "game/battle/board/ColorEnumHelper.h"
#include "game/battle/combat/Hero.h"

void BonusAbilityChargeRateAbility::Execute(const PendingActionPtr& invoker) {
    const float bonus = data->FloatField("bonus");
    const ColorEnum color = data->ColorField("color");
    invoker->AddAction([bonus, color](PendingActionPtr) {
        // Without a colour nobody gains, not even a hero whose own colour is None.
        if (color == ColorEnum::None) return;
        // The bonus is added, not multiplied: two firings of 0.25 take 1.0 to 1.5.
        for (Hero* hero : AbilityTargets::Heroes())
            if (hero->color() == color) hero->abilityChargeMultiplier += bonus;
    });
}

void BonusAbilityChargeRateAbility::SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const {
    fields.push_back({"float", "bonus", ""});
    fields.push_back({"color", "color", ""});
}

void BonusAbilityChargeRateAbility::SetDescription() {
    description = ColorEnumHelper::ColorEnumToIconInText(data->ColorField("color")) +
                  " bots' abilities charge " + AbilityText::Percent(data->FloatField("bonus")) + " faster";
}
