// Breaks one enemy's step shield for some turns: the current target when it is shielded, else a random
// shielded enemy.
#pragma once

#include "game/abilities/Ability.h"

class BreakEnemyShieldAbility : public Ability {
public:
    void SetDescription() override;

protected:
    void Execute(const PendingActionPtr& invoker) override;
    void SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const override;
};
