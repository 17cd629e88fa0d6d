// An enemy that hides the board's symbols until a link is started.
#pragma once

#include <string>
#include <vector>

#include "game/abilities/Ability.h"

class DarknessAbility : public Ability {
public:
    void SetDescription() override;

protected:
    void Execute(const PendingActionPtr& invoker) override;
};
