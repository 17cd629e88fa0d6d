// Repairs the wall by the owner's recovery times the multiplier, or, for the "percent" type, by that
// share of the wall's maximum health.
#pragma once

#include "game/abilities/Ability.h"

class HealAbility : public Ability {
public:
    void SetDescription() override;

protected:
    void Execute(const PendingActionPtr& invoker) override;
    void SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const override;

private:
    // Whether the multiplier is a share of the wall's maximum (the type is exactly "percent").
    bool IsPercent() const;
};
