// The board ability that turns "count" whole rows or columns (at least one) into one colour. Each line is
// chosen around a random square not yet of that colour, a row or a column by an even draw; the lines are
// chosen together from the board as it is and animate one after another.
#pragma once

#include <vector>

#include "game/abilities/Ability.h"

class LineOfColorAbility : public Ability {
protected:
    // Ends at once, without a new hint, when every square already has the colour.
    void Execute(const PendingActionPtr& invoker) override;
    void SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const override;
};
