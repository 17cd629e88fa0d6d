// The stat that sorts the team editor's list of bots and that its sort control shows.
#pragma once

enum class StatType {
    DAMAGE = 0,
    HEALTH = 1,
    RECOVERY = 2,
    COST = 3,
};
