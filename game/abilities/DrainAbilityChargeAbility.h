// An enemy's drain: random heroes lose a share of the charge their active abilities have gathered.
#pragma once

#include "game/abilities/Ability.h"

class DrainAbilityChargeAbility : public Ability {
protected:
    void Execute(const PendingActionPtr& invoker) override;
    void SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const override;
};
