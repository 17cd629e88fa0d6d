// More line bonus while the wall's health is within a band of its maximum.
#pragma once

#include <string>
#include <vector>

#include "game/abilities/Ability.h"

class WallBasedBonusAbility : public Ability {
public:
    void SetDescription() override;

protected:
    void Execute(const PendingActionPtr& invoker) override;
    void SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const override;
    bool CanExecuteNow() override;
};
