// The calls the content database makes into parts of the game that are not built yet (the level's drop
// rules). Each stands for the operation its comment names and writes one debug line "[seam] <operation>";
// when the operation is built, its seam calls it.
#pragma once

#include <string>

#include "game/content/CharacterRarity.h"

class LevelData;

class ContentSeams {
public:
    // LevelData.GetDropLevel(rarity): the level of a bot the level drops, the level number in use divided
    // by 3 and rounded up.
    static int GetDropLevel(const LevelData& level, CharacterRarity rarity);
};
