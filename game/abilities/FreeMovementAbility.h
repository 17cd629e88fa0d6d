// The ability that lets the player move symbols freely for "seconds" seconds; nothing while free movement
// is on already.
#pragma once

#include <vector>

#include "game/abilities/Ability.h"

class FreeMovementAbility : public Ability {
public:
    // "Freely move all orbs for N seconds".
    void SetDescription() override;

protected:
    void Execute(const PendingActionPtr& invoker) override;
    void SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const override;
};
