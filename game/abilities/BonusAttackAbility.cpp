/*
 * Gives matching heroes a power bonus, either at once as a team bonus or over several turns after
 * a use from the popup. The activeStatusEffect handle tells the popup's two stages apart: while it
 * is empty, Execute only arms the ability, and once it is set, the reactivations before attacks
 * apply the bonus. OnReactivationComplete removes the icon and so ends the armed stage.
 */
#include "game/abilities/BonusAttackAbility.h"

#include "game/abilities/AbilityData.h"
#include "game/abilities/AbilityMarker.h"
#include "game/abilities/AbilityTargets.h"
#include "game/abilities/AbilityText.h"
#include "game/abilities/HeroFilter.h"
#include "game/battle/combat/Hero.h"
#include "game/battle/combat/StatusEffect.h"

bool BonusAttackAbility::CanExecuteNow() {
    return data && !HeroFilter::Matching(*data, true).empty();
}

void BonusAttackAbility::Execute(const PendingActionPtr& invoker) {
    // Captured by the callbacks below, which may run after this method has returned.
    auto self = std::static_pointer_cast<BonusAttackAbility>(shared_from_this());
    if (IsActive() && !activeStatusEffect.Get()) {
        // A use from the popup arms the bonus for the coming turns; it applies none itself.
        AbilityMarker::FlyToBonusIcon(invoker, self, [self](StatusEffect* icon, const PendingActionPtr&) {
            // The icon must be stored before reactivation starts, or the next Execute would arm
            // again instead of applying the bonus.
            self->activeStatusEffect = icon;
            self->CheckAndStartReactivation(AbilityTrigger::BEFORE_ATTACK, self->data->IntField("turns"));
        });
        return;
    }
    const StatusEffect* icon = IsActive() ? activeStatusEffect.Get() : teamBonusStatusEffect.Get();
    // The heroes are passed as a function, with the same filter as CanExecuteNow.
    HeroFilter::FlyPowerBonus(invoker, data->FloatField("bonus"), HeroFilter::BonusSource(*this, icon),
                              [self] { return HeroFilter::Matching(*self->data, true); });
}

void BonusAttackAbility::OnReactivationComplete() {
    AbilityMarker::DestroyIcon(activeStatusEffect);
}

void BonusAttackAbility::SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const {
    fields.push_back({"float", "bonus", ""});
    fields.push_back({"color", "color", ""});
    fields.push_back({"string", "family", ""});
    fields.push_back({"color", "color2", ""});
    fields.push_back({"string", "family2", ""});
    fields.push_back({"int", "turns", ""});
}

void BonusAttackAbility::SetDescription() {
    description =
        AbilityText::Percent(data->FloatField("bonus")) + " bonus .id. for all " + HeroFilter::Text(*data);
    const int turns = data->IntField("turns");
    // A value of 1 adds "for 1 turn", 3 adds "for 3 turns", and 0 adds nothing.
    if (IsActive() && turns >= 1)
        description += " for " + std::to_string(turns) + " turn" + (turns >= 2 ? "s" : "");
}
