// Every coloured thing of the game: board symbols, bots, shields, restrictions, loot cards.
#pragma once

#include <cstdint>

// Stored as a 32-bit integer in the save file and the content: the values are fixed.
enum class ColorEnum : int32_t {
    None = 0,
    Ltblue = 1,
    Green = 2,
    Dkblue = 3,
    Red = 4,
    Purple = 5,
    // Repairs the wall; never a bot colour.
    Heart = 6,
    Black = 7,
    White = 8,
    Empty = 9,
    Upgradeable = 10,
    Random = 11,
    Bomb = 12,
    Slime = 13,
    Useless = 14,
    Useful = 15,
    Blocker = 16,
    Poison = 17,
    Bad = 18,
    EmptyTest = 19,
};
