// Size presets of a freshly created image. Stored as a 32-bit integer.
#pragma once

#include <cstdint>

enum class SpriteSize : int32_t {
    GridSquare = 0,
    Hero = 1,
    UI_DEFAULT = 2,
    UI_HALF = 3,
    NATIVE = 4,
};
