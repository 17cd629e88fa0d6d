// The progress simulator: replays the campaign level by level with the game's own rules.
#pragma once

#include "game/sequencing/Singleton.h"

class ProgressSimulator : public Singleton<ProgressSimulator> {
public:
    static constexpr const char* SINGLETON_NAME = "ProgressSimulator";
    // True while a simulation runs.
    static inline bool SIMULATING = false;
};
