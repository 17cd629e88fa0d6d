// A team shield that lets the wall live through a lethal hit with 1 point, while the wall is above a share of
// its maximum.
#pragma once

#include <string>
#include <vector>

#include "game/abilities/Ability.h"

class SurviveAbility : public Ability {
public:
    bool AddPassiveStatusIcon() const override { return false; }
    void SetDescription() override;

protected:
    void Execute(const PendingActionPtr& invoker) override;
    void SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const override;
    bool PopStatusIcon() const override { return false; }
};
