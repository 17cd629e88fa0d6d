// Frees stunned heroes: all of them, or that many at random.
#pragma once

#include "game/abilities/Ability.h"

class UnstunHeroAbility : public Ability {
public:
    void SetDescription() override;

protected:
    void Execute(const PendingActionPtr& invoker) override;
    void SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const override;
};
