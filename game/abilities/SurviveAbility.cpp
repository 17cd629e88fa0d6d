/*
 * Queues one action that builds a shield from the "threshold" data field and gives it to the hero
 * team; the description prints the same field as a percentage, so both follow one value.
 */
#include "game/abilities/SurviveAbility.h"

#include <memory>

#include "game/abilities/AbilityData.h"
#include "game/abilities/AbilityText.h"
#include "game/battle/combat/HeroManager.h"
#include "game/battle/combat/HeroShieldData.h"
#include "game/battle/combat/StatusEffect.h"
#include "game/sequencing/OptionalManager.h"

void SurviveAbility::Execute(const PendingActionPtr& invoker) {
    auto self = shared_from_this();
    invoker->AddAction([self](PendingActionPtr) {
        // The team is looked up when the action runs; without one it ends before an icon or a
        // shield is made.
        HeroManager* team = OptionalManager<HeroManager>();
        if (!team) return;
        StatusEffect* icon = StatusEffect::CreateStatusEffect(self.get(), "", "", nullptr);
        auto shield = std::make_shared<HeroShieldData>();
        shield->Init(icon, ColorEnum::None, 0, -1, self->data->FloatField("threshold"), true);
        team->GainShield(shield);
    });
}

void SurviveAbility::SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const {
    fields.push_back({"float", "threshold", ""});
}

void SurviveAbility::SetDescription() {
    description = "Survive any single attack if you have at least " +
                  AbilityText::Percent(data->FloatField("threshold")) + " of your wall";
}
