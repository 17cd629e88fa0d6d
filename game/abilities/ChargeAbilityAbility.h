// Charges the active abilities of other heroes by a share of their full charge, least charged first.
#pragma once

#include "game/abilities/Ability.h"

class ChargeAbilityAbility : public Ability {
public:
    void SetDescription() override;

protected:
    void Execute(const PendingActionPtr& invoker) override;
    void SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const override;
};
