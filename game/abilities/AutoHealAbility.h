// Repairs the damaged wall by a multiple of the owner's repair value.
#pragma once

#include <string>
#include <vector>

#include "game/abilities/Ability.h"

class AutoHealAbility : public Ability {
public:
    void SetDescription() override;

protected:
    void Execute(const PendingActionPtr& invoker) override;
    void SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const override;
    bool CanExecuteNow() override;
};
