// An enemy that destroys itself: it takes its remaining health as damage.
#pragma once

#include <string>
#include <vector>

#include "game/abilities/Ability.h"

class KillSelfAbility : public Ability {
protected:
    void Execute(const PendingActionPtr& invoker) override;
};
