// The whole team takes the colour of the owner's character for some turns; each hero recoloured raises
// the colour-change trigger.
#pragma once

#include "game/abilities/Ability.h"

class ChangeHeroColorAbility : public Ability {
public:
    void SetDescription() override;

protected:
    void Execute(const PendingActionPtr& invoker) override;
    void SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const override;
};
