// An achievement: a ladder of steps, each with a threshold on a count from the save record and a reward.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/content/AchievementStep.h"

// What an achievement counts. Stored as a 32-bit integer.
enum class AchievementType : int32_t {
    UPGRADE_NANOBOTS = 0,
    COMPLETE_LEVEL = 1,
    COLLECT_NANOBOTS = 2,
    WIN_EVENTS = 3,
    COLLECT_STARS = 4,
};

class AchievementData {
public:
    // The achievement's key in the save record.
    std::string id;
    AchievementType type = AchievementType::UPGRADE_NANOBOTS;
    // In order of rising thresholds.
    std::vector<AchievementStep> steps;
};
