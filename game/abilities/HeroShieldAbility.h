// A shield on the wall that blocks a share of the damage from enemies of a colour (or all) while the wall
// stands high enough: for some turns from the popup, for the whole level as a team bonus.
#pragma once

#include "game/abilities/Ability.h"

class HeroShieldAbility : public Ability {
public:
    // The shield brings its own icon; the leader gets no "Bonus" icon for it.
    bool AddPassiveStatusIcon() const override { return false; }
    void SetDescription() override;

protected:
    void Execute(const PendingActionPtr& invoker) override;
    void SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const override;
};
