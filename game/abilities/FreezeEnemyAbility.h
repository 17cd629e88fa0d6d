// Freezes enemies until they are attacked: the current target first, then those closest to attacking,
// passing over enemies already frozen.
#pragma once

#include "game/abilities/Ability.h"

class FreezeEnemyAbility : public Ability {
public:
    std::string statusEffectDescription() const override { return "Frozen until attacked"; }
    void SetDescription() override;

protected:
    void Execute(const PendingActionPtr& invoker) override;
    void SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const override;
};
