// More power for the heroes that multi-attack this turn.
#pragma once

#include <string>
#include <vector>

#include "game/abilities/Ability.h"

class BonusAttackForAOEAbility : public Ability {
public:
    void SetDescription() override;

protected:
    void Execute(const PendingActionPtr& invoker) override;
    void SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const override;
    // A multi-attacking hero with power that is not stunned.
    bool CanExecuteNow() override;
};
