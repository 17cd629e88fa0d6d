// An enemy takes seconds off every turn: its effect swells beside its status icons, spins off to the
// timer and stays there, and the enemy steals that much time from each turn from then on.
#pragma once

#include "engine/core/Template.h"
#include "game/abilities/Ability.h"

class TimeStealAbility : public Ability {
public:
    void SetDescription() override { description = "Less time per turn"; }
    // The effect: an hourglass picture with the burst it plays when it reaches the timer.
    static engine::Template EffectPrefab();

protected:
    void Execute(const PendingActionPtr& invoker) override;
    // Particles and sound only: no icon pops and no pause comes before the effect.
    void BeforeEnemyExecute(const PendingActionPtr& invoker, AbilityTrigger trigger) override;
    void SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const override;
};
