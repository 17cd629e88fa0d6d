// An achievement: a ladder of steps, each with a threshold on a count from the save record and a reward.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/content/AchievementStep.h"

class PlayerRecord;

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

    // Whether the player has a step left to collect.
    bool IsActive() const;
    // The count for this achievement's type, from the save record in use.
    int progress() const;
    // Where the step's progress bar starts: level ladders count from the previous step.
    int GetPriorProgress(int stepIndex) const;
    // The step's name with every "<threshold>" replaced by the amount from the prior progress to it.
    std::string GetName(int stepIndex) const;

    // The same, on a given record.
    bool IsActive(const PlayerRecord& userData) const;
    int progress(const PlayerRecord& userData) const;
};
