// One live particle, as the system simulates it and as callers read and write it.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

struct Particle {
    // Place, in the system's local space (world space for a system that simulates in world space).
    Vec3 position;
    // Units per second, in the same space as the position.
    Vec3 velocity;
    // Degrees about the view axis.
    float rotation = 0;
    // Degrees per second.
    float angularVelocity = 0;
    float startSize = 1;
    Color startColor;
    // Seconds the particle lives in all.
    float startLifetime = 1;
    // Seconds it has left; at 0 or below it dies in the system's next step.
    float remainingLifetime = 1;
    // Drawn at birth and never 0 then; the particle's own random picks (between two start colours, two
    // gradients, two sizes) come from it, so they hold for its whole life.
    uint32_t randomSeed = 1;
};

}  // namespace engine
