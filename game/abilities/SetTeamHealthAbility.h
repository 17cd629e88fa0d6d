// An enemy hit that drains the wall down to a given health, or by a share of its current health.
#pragma once

#include <string>
#include <vector>

#include "game/abilities/Ability.h"

class SetTeamHealthAbility : public Ability {
public:
    void SetDescription() override;

protected:
    void Execute(const PendingActionPtr& invoker) override;
    void SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const override;
};
