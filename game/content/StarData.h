// One star goal of a level.
#pragma once

#include <cstdint>

#include "game/battle/board/ColorEnum.h"
#include "game/content/CharacterSpecies.h"

// Stored as a 32-bit integer.
enum class StarType : int32_t {
    WIN = 0,
    TURNS = 1,
    AVG_BONUS = 2,
    MAINTAIN_HEALTH = 3,
    TEAM_COST = 4,
    NO_ABILITIES = 5,
    NO_LINK_REPAIR = 6,
    LIMITED_COLORS = 7,
    ONE_FAMILY = 8,
};

class StarData {
public:
    StarType type = StarType::WIN;
    // Turn limit (TURNS), team weight limit (TEAM_COST).
    int int1 = 0;
    // Average extra line bonus (AVG_BONUS, 0.5 = 50 %), lowest wall health fraction (MAINTAIN_HEALTH).
    float float1 = 0;
    // The one allowed species (ONE_FAMILY).
    CharacterSpecies species1 = CharacterSpecies::NONE;
    // The allowed bot colours (LIMITED_COLORS); color2 None for a single colour.
    ColorEnum color1 = ColorEnum::None;
    ColorEnum color2 = ColorEnum::None;
};
