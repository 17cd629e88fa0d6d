// One stack of loot, and the form in which rewards and drops are passed around.
#pragma once

#include <cstdint>
#include <string>

#include "game/battle/board/ColorEnum.h"
#include "game/content/CharacterSpecies.h"
#include "game/player/LootType.h"

// The saved fields keep their save-file names, types and order.
class UserLootData {
public:
    LootType type = LootType::DONUT;
    std::string characterID;
    int32_t quantity = 0;
    int32_t healedTimestamp = 0;
    int32_t level = 0;
    CharacterSpecies species = CharacterSpecies::NONE;
    ColorEnum color = ColorEnum::None;
};
