// The abilities of the heroes of a colour charge faster; each firing adds again.
#pragma once

#include <string>
#include <vector>

#include "game/abilities/Ability.h"

class BonusAbilityChargeRateAbility : public Ability {
public:
    void SetDescription() override;

protected:
    void Execute(const PendingActionPtr& invoker) override;
    void SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const override;
    // The leader's icon pops when the charge is applied, not at the firing.
    bool PopStatusIcon() const override { return false; }
};
