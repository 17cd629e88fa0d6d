// Stuns heroes for some turns: from the popup the owner itself, in other lists random heroes.
#pragma once

#include "game/abilities/Ability.h"

class StunHeroAbility : public Ability {
public:
    void SetDescription() override;

protected:
    void Execute(const PendingActionPtr& invoker) override;
    void SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const override;
};
