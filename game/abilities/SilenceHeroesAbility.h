// An enemy that keeps the heroes from using their abilities while it lives.
#pragma once

#include <string>
#include <vector>

#include "game/abilities/Ability.h"

class SilenceHeroesAbility : public Ability {
public:
    void SetDescription() override;

protected:
    void Execute(const PendingActionPtr& invoker) override;
};
