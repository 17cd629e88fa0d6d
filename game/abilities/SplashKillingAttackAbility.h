// A killing hero hit splashes a share of its damage onto the next enemy; each firing adds to the share.
#pragma once

#include <string>
#include <vector>

#include "game/abilities/Ability.h"

class SplashKillingAttackAbility : public Ability {
public:
    void SetDescription() override;

protected:
    void Execute(const PendingActionPtr& invoker) override;
    void SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const override;
};
