// The main settings of a particle system: its cycle and what each new particle starts with.
#pragma once

#include "engine/particles/MinMaxColor.h"
#include "engine/particles/MinMaxCurve.h"

namespace engine {

enum class SimulationSpace {
    // Particles move with the system's object.
    Local,
    // Particles stay where they were born when the object moves (trails).
    World,
};

struct MainModule {
    // Seconds of one cycle; emission runs over it (and restarts with it when looping).
    float duration = 5;
    bool loop = true;
    // Seconds between Play and the start of the first cycle.
    float startDelay = 0;
    // Start values; curves are read over the cycle (0 at its start, 1 at its end).
    MinMaxCurve startLifetime{5};
    MinMaxCurve startSpeed{5};
    MinMaxCurve startSize{1};
    // Degrees.
    MinMaxCurve startRotation{0};
    MinMaxColor startColor;
    // Multiplies a downward pull of kGravity units per second squared.
    float gravityModifier = 0;
    SimulationSpace simulationSpace = SimulationSpace::Local;
    // Multiplies the time the system advances by.
    float simulationSpeed = 1;
    // Advance on real time, ignoring the engine's time scale.
    bool useUnscaledTime = false;
    // Play from the first frame after the object becomes active, unless played or stopped before that
    // (never for systems used as sub-emitters).
    bool playOnAwake = true;
    // New particles beyond this many live ones are not emitted.
    int maxParticles = 1000;

    static constexpr float kGravity = 9.81f;
};

}  // namespace engine
