// The board ability that makes every symbol of one colour spread into up to "copies" random neighbours
// (all of them for 0). The sources are the symbols of the colour when it runs; a neighbour that takes the
// colour does not spread further in the same use.
#pragma once

#include <vector>

#include "game/abilities/Ability.h"

class DuplicateColorsAbility : public Ability {
public:
    // "Duplicate " or "Triplicate ", then " all ", the colour's icon and " tiles".
    void SetDescription() override;

protected:
    void Execute(const PendingActionPtr& invoker) override;
    void SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const override;
};
