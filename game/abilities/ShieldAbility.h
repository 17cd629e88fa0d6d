// An enemy that gives step shields to itself, to one other enemy, or to every live enemy.
#pragma once

#include <string>
#include <vector>

#include "game/abilities/Ability.h"

class ShieldAbility : public Ability {
protected:
    void Execute(const PendingActionPtr& invoker) override;
    void SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const override;
};
