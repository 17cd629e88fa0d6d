// Hits back the enemy that raised the trigger, for a share of its attack damage.
#pragma once

#include <string>
#include <vector>

#include "game/abilities/Ability.h"

class AttackBackAbility : public Ability {
public:
    void SetDescription() override;

protected:
    void Execute(const PendingActionPtr& invoker) override;
    void SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const override;
};
