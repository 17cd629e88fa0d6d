// A usage event about the level being played.
#pragma once

#include <string>

#include "game/player/MetricsEvent.h"

class LevelMetricsEvent : public MetricsEvent {
public:
    // The level number in use.
    int levelNum = 0;
    // The team's strength score minus the strongest wave's, set at level start.
    int difficulty = 0;
    // The level record's asset name; "" without a current level.
    std::string levelName;
    // The event difficulty played on an event level, -1 on a campaign level.
    int eventDifficulty = 0;
};
