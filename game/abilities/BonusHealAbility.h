// Extra repair for each matching hero's share of the wall's pending repair.
#pragma once

#include <string>
#include <vector>

#include "game/abilities/Ability.h"

class BonusHealAbility : public Ability {
public:
    void SetDescription() override;

protected:
    void Execute(const PendingActionPtr& invoker) override;
    void SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const override;
    // The wall is damaged and has repair pending.
    bool CanExecuteNow() override;
};
