// How rare a bot is. Stored as a 32-bit integer.
#pragma once

#include <cstdint>

enum class CharacterRarity : int32_t {
    COMMON = 1,
    UNCOMMON = 2,
    RARE = 3,
    EPIC = 4,
};
