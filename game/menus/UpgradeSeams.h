// Stand-in for the loot widget's flight into a cost icon, which the bot pages' upgrade uses until the loot
// widget is built: it writes "[seam] Loot.FlyToCostAndDie" and flies a plain spare-part icon from the
// balance icon to the cost icon as a step of the tree, in the flight's time.
#pragma once

#include "game/battle/board/ColorEnum.h"
#include "game/content/CharacterSpecies.h"
#include "game/sequencing/PendingAction.h"

namespace engine {
class Object;
}

class UpgradeSeams {
public:
    // The flight's time.
    static constexpr float COST_FLIGHT_DURATION = 0.4f;

    static void FlyToCostAndDie(const PendingActionPtr& tree, engine::Object* from, engine::Object* costIcon,
                                ColorEnum color, CharacterSpecies species, float rateOverDistance);
};
