// The running level: its record, the event difficulty in play and the enemies now alive.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "game/battle/board/ColorEnum.h"
#include "game/sequencing/Singleton.h"

class Enemy;
class LevelData;

class LevelManager : public Singleton<LevelManager> {
public:
    static constexpr const char* SINGLETON_NAME = "LevelManager";
    // The level being played or last played; none before the first level of a run.
    LevelData* levelData = nullptr;
    // The event difficulty being played: 0 "Normal", 1 "Hard", 2 "Feverish".
    int eventLevelDifficulty = 0;
    // Every enemy of the level not removed yet, dying ones included, in creation order.
    std::vector<engine::Handle<Enemy>> enemies;
    // The enemies now alive, in the order they arrived.
    std::vector<engine::Handle<Enemy>> liveEnemies;

    // The live list itself, not a copy; callers only read it.
    const std::vector<engine::Handle<Enemy>>& GetLiveEnemies() const { return liveEnemies; }
    // The enemy a hero of that colour attacks. Targeting is not built yet: the first live enemy not
    // being destroyed, with autoFind.
    Enemy* GetCurrentTarget(ColorEnum colorEnum, bool autoFind, bool considerTaunts,
                            bool considerShields) const;
};
