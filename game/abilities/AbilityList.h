// The three lists of a bot's ability holder, which the battle names when it raises a trigger.
#pragma once

#include <cstdint>

// As flags: the registry keeps for each class the lists it may sit in.
enum class AbilityList : uint8_t {
    ACTIVE = 1,
    PASSIVE = 2,
    ENEMY = 4,
};
