// One step of an achievement's ladder.
#pragma once

#include <string>

#include "game/player/UserLootData.h"

class AchievementStep {
public:
    // The step's text; "<threshold>" in it stands for the amount still to reach.
    std::string name;
    // The count at which the step can be claimed.
    int threshold = 0;
    // Given, as a copy, when the step is claimed.
    UserLootData reward;
};
