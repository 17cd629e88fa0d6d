// The enemy ability that grabs symbols off the board with magnets: each chosen square's symbol is carried
// back to the enemy's hand and the square takes the record's colour (normally Empty). All the magnets of
// one use fly together; the first one back shows a puff of smoke at the hand.
#pragma once

#include <vector>

#include "engine/core/Template.h"
#include "game/abilities/ChangeColorsAbility.h"

class MakeEmptiesAbility : public ChangeColorsAbility {
public:
    // Whether this use's smoke has shown.
    bool didSmoke = false;

    // The magnet of a grab, pointing right.
    static engine::Template MagnetPrefab();

protected:
    // The enemy's prelude, then "Yoink!".
    void BeforeEnemyExecute(const PendingActionPtr& invoker, AbilityTrigger trigger) override;
    void SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const override;
    // Out to the square, grab, shake, and back.
    void AnimateAndReplace(const PendingActionPtr& invoker, ColorEnum newColor,
                           GridSquare* destSquare) override;
};
