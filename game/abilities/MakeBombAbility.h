// The enemy ability that turns squares into bombs. Only the explosion, which the board sets off when a
// bomb's countdown ends, is here so far.
#pragma once

#include "game/sequencing/PendingAction.h"

class GridSquare;
class GridSquareAttachment;

class MakeBombAbility {
public:
    // The square shakes, smoke rises from it, then a small bomb flies from the badge to the wall and deals
    // the badge's damage, and the square is emptied and marked for the next refill. Steps of invoker. A
    // missing badge deals no damage.
    static void Explode(const PendingActionPtr& invoker, GridSquare* gridSquare,
                        GridSquareAttachment* attachment);
};
