// Bonus wall health: a share of the wall's maximum health above its maximum, lost first.
#pragma once

#include "game/abilities/Ability.h"

class AddBonusHealthAbility : public Ability {
public:
    void SetDescription() override;

protected:
    void Execute(const PendingActionPtr& invoker) override;
    void SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const override;
};
