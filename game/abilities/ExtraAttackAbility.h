// An enemy that attacks the wall once more: after its own attack ("Double!"), or whenever it is hit
// ("Grr...", pulsing red).
#pragma once

#include <string>
#include <vector>

#include "game/abilities/Ability.h"

class ExtraAttackAbility : public Ability {
public:
    void OnEnemySpawned(const PendingActionPtr& invoker) override;
    void SetDescription() override;

protected:
    void Execute(const PendingActionPtr& invoker) override;

private:
    void StartTintAnimation();
};
