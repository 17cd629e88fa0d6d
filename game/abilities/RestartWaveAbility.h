// Starts the current wave again.
#pragma once

#include "game/abilities/Ability.h"

// Execute queues the restart; the description is fixed and no record fields are added.
class RestartWaveAbility : public Ability {
public:
    void SetDescription() override { description = "Restart the current wave"; }

protected:
    void Execute(const PendingActionPtr& invoker) override;
};
