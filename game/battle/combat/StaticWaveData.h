// One authored wave of a level.
#pragma once

#include <vector>

#include "game/battle/combat/CharacterInstanceData.h"

class StaticWaveData {
public:
    StaticWaveData() = default;
    explicit StaticWaveData(int wave) : wave(wave) {}

    // Zero-based index of the wave it defines.
    int wave = 0;
    // The wave's enemies in order: the order gives their places and staggered starts.
    std::vector<CharacterInstanceData> enemyInstances;
};
