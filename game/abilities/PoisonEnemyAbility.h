// Poisons enemies for the owner's damage times the multiplier every turn: the current target first, then
// those closest to attacking.
#pragma once

#include "game/abilities/Ability.h"

class PoisonEnemyAbility : public Ability {
public:
    std::string statusEffectDescription() const override { return "Losing health every turn"; }
    void SetDescription() override;

protected:
    void Execute(const PendingActionPtr& invoker) override;
    void SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const override;
};
