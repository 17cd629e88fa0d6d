// The object templates of enemy-ability effects, by template name.
#pragma once

#include <string>

#include "game/sequencing/Singleton.h"

class PrefabReferences : public Singleton<PrefabReferences> {
public:
    static constexpr const char* SINGLETON_NAME = "PrefabReferences";

    // The effect of an enemy healing ability.
    std::string enemyHealEffectPrefab;
    // The smoke of an ability that turns squares into bombs.
    std::string enemyBombSmokePrefab;
    // The magnet of an ability that empties squares.
    std::string enemyMagnetEffectPrefab;
    // The effect of an ability that steals turn time.
    std::string enemyStealTimeEffectPrefab;
};
