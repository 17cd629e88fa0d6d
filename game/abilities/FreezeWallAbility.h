// Freezes the wall for some turns: no damage and no repair.
#pragma once

#include "game/abilities/Ability.h"

class FreezeWallAbility : public Ability {
public:
    void SetDescription() override;

protected:
    void Execute(const PendingActionPtr& invoker) override;
    void SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const override;
};
