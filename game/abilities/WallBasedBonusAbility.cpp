/*
 * Grants a line bonus while the wall's health percentage lies between two data thresholds.
 * CanExecuteNow checks the band, and Execute passes the "bonus" field and its source to
 * LinkBasedBonusAbility, which adds the bonus. The description reads the same fields.
 */
#include "game/abilities/WallBasedBonusAbility.h"

#include "game/abilities/AbilityData.h"
#include "game/abilities/AbilityText.h"
#include "game/abilities/HeroFilter.h"
#include "game/abilities/LinkBasedBonusAbility.h"
#include "game/battle/combat/Health.h"
#include "game/battle/combat/HeroManager.h"
#include "game/sequencing/OptionalManager.h"

bool WallBasedBonusAbility::CanExecuteNow() {
    HeroManager* team = OptionalManager<HeroManager>();
    Health* wall = team ? team->health() : nullptr;
    // Without data or a wall there is nothing to compare, so the ability does not run.
    if (!data || !wall) return false;
    const float health = wall->healthPercent();
    float low = data->FloatField("lowThreshold");
    // A lowThreshold of 0 means no upper limit, so it becomes 1, the full wall.
    if (low == 0) low = 1;
    // Both ends are included. With low 0.5 and high 0, health 0.5 passes and 0.6 fails; with low 0
    // and high 1, only a full wall passes.
    return health <= low && health >= data->FloatField("highThreshold");
}

void WallBasedBonusAbility::Execute(const PendingActionPtr& invoker) {
    LinkBasedBonusAbility::AddLineBonus(invoker, data->FloatField("bonus"),
                                        HeroFilter::BonusSource(*this, teamBonusStatusEffect.Get()));
}

void WallBasedBonusAbility::SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const {
    fields.push_back({"float", "bonus", ""});
    fields.push_back({"float", "lowThreshold", ""});
    fields.push_back({"float", "highThreshold", ""});
}

void WallBasedBonusAbility::SetDescription() {
    const float low = data->FloatField("lowThreshold");
    const float high = data->FloatField("highThreshold");
    std::string when;
    // The upper limit decides the wording when it is set; highThreshold is read only when it is 0.
    if (low != 0)
        when = "less than " + AbilityText::Percent(low);
    else if (high == 1)
        when = "fully repaired";
    else
        when = "more than " + AbilityText::Percent(high);
    description = AbilityText::Percent(data->FloatField("bonus")) + " bonus team .id. when wall is " + when;
}
