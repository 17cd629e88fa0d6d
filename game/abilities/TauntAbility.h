// An enemy that draws every hero attack to itself.
#pragma once

#include <string>
#include <vector>

#include "game/abilities/Ability.h"

class TauntAbility : public Ability {
public:
    void SetDescription() override;

protected:
    void Execute(const PendingActionPtr& invoker) override;
};
