// The events that fire abilities.
#pragma once

#include <array>
#include <cstdint>
#include <string>

enum class AbilityTrigger : int32_t {
    NONE = 0,
    BEFORE_ATTACK = 1,
    BEFORE_TURN = 2,
    BEFORE_BONUS = 3,
    AFTER_THIS_ENEMY_SPAWN = 4,
    AFTER_THIS_ENEMY_ATTACK = 5,
    AFTER_THIS_ENEMY_IS_ATTACKED = 6,
    INSTEAD_OF_ENEMY_ATTACK = 7,
    BEFORE_BUILD_WALL = 8,
    BEFORE_FIRST_TURN = 9,
    AFTER_THIS_ENEMY_BEGINS_APPROACH = 10,
    AFTER_THIS_ENEMY_BEGINS_LATER_APPROACHES = 11,
    AFTER_WAVE_CLEAR = 12,
    AFTER_THIS_ENEMY_DIES = 13,
    HERO_COLOR_CHANGE = 14,
};

// The triggers' names by value, as records store them and the log writes them.
inline constexpr std::array<const char*, 15> ABILITY_TRIGGER_NAMES = {
    "NONE",
    "BEFORE_ATTACK",
    "BEFORE_TURN",
    "BEFORE_BONUS",
    "AFTER_THIS_ENEMY_SPAWN",
    "AFTER_THIS_ENEMY_ATTACK",
    "AFTER_THIS_ENEMY_IS_ATTACKED",
    "INSTEAD_OF_ENEMY_ATTACK",
    "BEFORE_BUILD_WALL",
    "BEFORE_FIRST_TURN",
    "AFTER_THIS_ENEMY_BEGINS_APPROACH",
    "AFTER_THIS_ENEMY_BEGINS_LATER_APPROACHES",
    "AFTER_WAVE_CLEAR",
    "AFTER_THIS_ENEMY_DIES",
    "HERO_COLOR_CHANGE",
};

// The trigger's name; a value outside the list prints as its number.
inline std::string AbilityTriggerName(AbilityTrigger trigger) {
    const auto value = static_cast<int32_t>(trigger);
    if (value >= 0 && value < static_cast<int32_t>(ABILITY_TRIGGER_NAMES.size()))
        return ABILITY_TRIGGER_NAMES[value];
    return std::to_string(value);
}
