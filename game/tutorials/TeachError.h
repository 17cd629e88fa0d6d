// The kinds of rejected link that a tutorial can teach about.
#pragma once

#include <cstdint>

enum class TeachError : int32_t {
    // Well formed, but with fewer matches than the level asks for.
    NONE = 0,
    TOO_LONG = 1,
    TOO_SHORT = 2,
    // The first and fourth symbols differ.
    NO_MATCH = 3,
    // The finger moved diagonally.
    NO_DIAGONALS = 4,
    // A single tapped square on level 1 before the first turn.
    NO_TAP = 5,
};
