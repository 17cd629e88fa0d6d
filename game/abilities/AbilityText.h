// The numbers of ability effects and the pieces their descriptions are built from: whole amounts,
// decimals, percents and counted enemies.
#pragma once

#include <string>

class Ability;

class AbilityText {
public:
    // floor(value × factor), multiplied in floats as the authored factors are: 455 × 0.3 gives 136.
    static int FloorTimes(float value, float factor);
    // The owner's damage stat times the factor, floored; 0 without an owner.
    static int OwnerDamageTimes(const Ability& ability, float factor);
    // The shortest decimal text that reads back as the same float: 1.5 gives "1.5", 2 gives "2".
    static std::string Number(float value);
    // A fraction as the board's percent text: 0.25 gives "25%", 0 or less gives "".
    static std::string Percent(float fraction);
    // "1 enemy" for 1, "<n> enemies" for 2 or more, "all enemies" otherwise: how many enemies a limit
    // of 0 or more reaches.
    static std::string Enemies(int targets);
};
