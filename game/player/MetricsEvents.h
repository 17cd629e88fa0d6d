// The queue of usage events waiting to be handed over.
#pragma once

#include <vector>

#include "game/player/LevelMetricsEvent.h"
#include "game/player/MetricsEvent.h"

class MetricsEvents {
public:
    std::vector<MetricsEvent> events;
    std::vector<LevelMetricsEvent> levelEvents;

    bool empty() const { return events.empty() && levelEvents.empty(); }
};
