// One particle as the renderer draws it: a square sprite in world space.
#pragma once

#include "engine/core/Math.h"

namespace engine {

struct ParticleQuad {
    // Centre, in world space.
    Vec3 position;
    // Width and height in world units (the particle's size times the system's world scale).
    Vec2 size;
    // Degrees about the view axis, the system's own turn included.
    float rotation = 0;
    Color color;
};

}  // namespace engine
