// More power for the heroes of given colours or species: a team bonus at each firing, or, from the popup,
// armed for some turns of BEFORE_ATTACK under a "Bonus" icon.
#pragma once

#include <string>
#include <vector>

#include "game/abilities/Ability.h"

class BonusAttackAbility : public Ability {
public:
    // The "Bonus" icon of a use from the popup that armed the ability; gone when the turns run out.
    engine::Handle<StatusEffect> activeStatusEffect;

    void SetDescription() override;

protected:
    void Execute(const PendingActionPtr& invoker) override;
    void SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const override;
    // A matching hero with power that is not stunned.
    bool CanExecuteNow() override;
    void OnReactivationComplete() override;
};
