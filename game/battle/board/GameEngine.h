// The battle engine and battle context. For now it carries only what the usage events read.
#pragma once

#include "game/sequencing/Singleton.h"

class GameEngine : public Singleton<GameEngine> {
public:
    static constexpr const char* SINGLETON_NAME = "GameEngine";
    // The team's summed strength score minus the strongest wave's score; set once per level start.
    int pScoreAdvantage = 0;
};
