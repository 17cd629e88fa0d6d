// Fewer links of a turn make a hero multi-attack, until the level ends.
#pragma once

#include <string>
#include <vector>

#include "game/abilities/Ability.h"

class EasierAOEAbility : public Ability {
public:
    void SetDescription() override;

protected:
    void Execute(const PendingActionPtr& invoker) override;
    void SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const override;
};
