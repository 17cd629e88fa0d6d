// What happens when a particle is born or dies: another system emits there, or a hook runs.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/particles/Particle.h"

namespace engine {

class ParticleSystem;

enum class SubEmitterType { Birth, Death };

struct SubEmitter {
    SubEmitterType type = SubEmitterType::Death;
    // Emits the particles of its bursts (one firing each; one particle when it has none) where the
    // particle is.
    Handle<ParticleSystem> system;
    // Called with the particle and its place in world space.
    std::function<void(const Particle&, Vec3 worldPosition)> hook;
};

struct SubEmittersModule {
    // Off: births and deaths trigger nothing (the entries are kept).
    bool enabled = true;
    // Added through ParticleSystem::AddSubEmitter and AddSubEmitterHook.
    std::vector<SubEmitter> entries;
};

}  // namespace engine
