// Makes one enemy fight for the player for some turns: the current target, else the enemy closest to
// attacking.
#pragma once

#include "game/abilities/Ability.h"

class ReprogramEnemyAbility : public Ability {
public:
    std::string statusEffectDescription() const override { return "Who am I? What am I?"; }
    void SetDescription() override;

protected:
    void Execute(const PendingActionPtr& invoker) override;
    void SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const override;
};
