// The running level: its record and the event difficulty in play.
#pragma once

#include "game/sequencing/Singleton.h"

class LevelData;

class LevelManager : public Singleton<LevelManager> {
public:
    static constexpr const char* SINGLETON_NAME = "LevelManager";
    // The level being played or last played; none before the first level of a run.
    LevelData* levelData = nullptr;
    // The event difficulty being played: 0 "Normal", 1 "Hard", 2 "Feverish".
    int eventLevelDifficulty = 0;
};
