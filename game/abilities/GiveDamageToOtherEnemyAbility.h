// An enemy that lends its attack damage to the enemy closest to attacking.
#pragma once

#include <string>
#include <vector>

#include "game/abilities/Ability.h"

class GiveDamageToOtherEnemyAbility : public Ability {
public:
    void SetDescription() override;

protected:
    void Execute(const PendingActionPtr& invoker) override;
};
