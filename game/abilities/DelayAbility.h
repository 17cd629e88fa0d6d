// Pushes enemies' countdowns back. From the popup: the current target first, then those closest to
// attacking; as a team bonus on an enemy's spawn or its later approaches: that enemy.
#pragma once

#include "game/abilities/Ability.h"

class DelayAbility : public Ability {
public:
    void SetDescription() override;

protected:
    void Execute(const PendingActionPtr& invoker) override;
    void SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const override;
};
