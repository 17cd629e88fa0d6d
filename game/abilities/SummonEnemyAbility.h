// An enemy that brings a random bot that is not EPIC into the first free place of its wave, or, on its own
// death, into its own place.
#pragma once

#include <string>
#include <vector>

#include "game/abilities/Ability.h"

class SummonEnemyAbility : public Ability {
public:
    // The "Help!" icon.
    void OnEnemySpawned(const PendingActionPtr& invoker) override;
    void SetDescription() override;

protected:
    void Execute(const PendingActionPtr& invoker) override;
    // Fewer live enemies than places in the wave; always for the owner's own death.
    bool CanExecuteNow() override;

private:
    // Whether this execution answers the owner's own death.
    bool AtOwnDeath() const;
};
