// A bot's family. Stored as a 32-bit integer.
#pragma once

#include <cstdint>

enum class CharacterSpecies : int32_t {
    NONE = 0,
    RETROBOT = 1,
    WINGSPANNER = 2,
    DECIMATOR = 3,
    GREMILLION = 4,
    SENTINEL = 5,
    BLOODNAUGHT = 6,
    PLASMODO = 7,
    VERDANT = 8,
};
