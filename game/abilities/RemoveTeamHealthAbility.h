// An enemy hit on the wall for a share of its current health.
#pragma once

#include <string>
#include <vector>

#include <functional>

#include "game/abilities/Ability.h"

class RemoveTeamHealthAbility : public Ability {
public:
    // `text` flies from the owner to the wall's number; then the owner hits the wall, through the team's
    // shields, for what `damage` makes of the wall's health with bonus health at that moment.
    static void HitWall(const PendingActionPtr& invoker, const Ability& ability, const std::string& text,
                        std::function<int(int currentHealthPlusBonusHealth)> damage);

protected:
    void Execute(const PendingActionPtr& invoker) override;
    void SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const override;
};
