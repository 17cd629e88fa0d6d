// Heroes multi-attack: the whole team this turn on a lucky draw against "chance", or, without a chance, the
// heroes of a colour or species for good (following the team's colour changes).
#pragma once

#include <string>
#include <vector>

#include "game/abilities/Ability.h"

class AutoAOEAbility : public Ability {
public:
    void SetDescription() override;

protected:
    void Execute(const PendingActionPtr& invoker) override;
    void SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const override;
    // With a chance, one draw of the shared generator at every call; without, whether some hero's lasting
    // multi-attack must change.
    bool CanExecuteNow() override;
};
