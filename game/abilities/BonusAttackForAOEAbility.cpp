/*
 * Gives a power bonus to the heroes whose multi-attack is on. One selection serves both the gate
 * and the effect, so the two follow the same rule.
 */
#include "game/abilities/BonusAttackForAOEAbility.h"

#include "game/abilities/AbilityData.h"
#include "game/abilities/AbilityTargets.h"
#include "game/abilities/AbilityText.h"
#include "game/abilities/HeroFilter.h"
#include "game/battle/combat/Hero.h"
#include "game/battle/combat/StatusEffect.h"

namespace {

// Reads the heroes' state at each call and keeps no list, so a multi-attack switched on or a stun
// that has ended shows at the next call.
std::vector<Hero*> MultiAttackers() {
    std::vector<Hero*> heroes;
    for (Hero* hero : AbilityTargets::Heroes())
        if (HeroFilter::HasPower(*hero) && hero->aoeBonus && !HeroFilter::IsStunned(*hero))
            heroes.push_back(hero);
    return heroes;
}

}  // namespace

bool BonusAttackForAOEAbility::CanExecuteNow() {
    return !MultiAttackers().empty();
}

void BonusAttackForAOEAbility::Execute(const PendingActionPtr& invoker) {
    // MultiAttackers is handed over as a function, not as a finished list.
    HeroFilter::FlyPowerBonus(invoker, data->FloatField("bonus"),
                              HeroFilter::BonusSource(*this, teamBonusStatusEffect.Get()), MultiAttackers);
}

void BonusAttackForAOEAbility::SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const {
    fields.push_back({"float", "bonus", ""});
}

void BonusAttackForAOEAbility::SetDescription() {
    description = AbilityText::Percent(data->FloatField("bonus")) + " bonus for multi-attacks";
}
