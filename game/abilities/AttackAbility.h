// Direct damage: the owner hero attacks the chosen enemies with its damage times the multiplier. From
// the popup the wave check follows at once; as a team bonus, after a hit.
#pragma once

#include "game/abilities/Ability.h"

class AttackAbility : public Ability {
public:
    void SetDescription() override;

protected:
    void Execute(const PendingActionPtr& invoker) override;
    void AfterExecuteActive(const PendingActionPtr& invoker) override;
    void SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const override;
};
