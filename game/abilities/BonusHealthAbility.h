// The matching heroes bring more health to the wall; it counts when fired before the wall is built.
#pragma once

#include <string>
#include <vector>

#include "game/abilities/Ability.h"

class BonusHealthAbility : public Ability {
public:
    void SetDescription() override;

protected:
    void Execute(const PendingActionPtr& invoker) override;
    void SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const override;
};
