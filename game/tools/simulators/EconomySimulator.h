// The economy simulator: replays sessions of play with the game's own rules.
#pragma once

#include "game/sequencing/Singleton.h"

class EconomySimulator : public Singleton<EconomySimulator> {
public:
    static constexpr const char* SINGLETON_NAME = "EconomySimulator";
    // True while a simulation runs; nothing is recorded as a usage event meanwhile.
    static inline bool SIMULATING = false;
};
