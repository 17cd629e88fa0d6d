// A better chance that destroyed enemies' bots are offered in the level's reward crates.
#pragma once

#include <string>
#include <vector>

#include "game/abilities/Ability.h"

class BonusDropRateAbility : public Ability {
public:
    void SetDescription() override;

protected:
    void Execute(const PendingActionPtr& invoker) override;
    void SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const override;
};
