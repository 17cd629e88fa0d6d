// The per-engine runner of particle systems: advances every active system once per frame, in the
// engine's animation phase, on scaled time (or real time for systems that ask for it).
#pragma once

#include <vector>

#include "engine/core/Engine.h"

namespace engine {

class ParticleSystem;

class ParticleSimulation : public Service {
public:
    explicit ParticleSimulation(Engine& engine);

    // Systems join when their object becomes active and leave when it stops being so.
    void Add(ParticleSystem* system);
    void Remove(ParticleSystem* system);
    int systemCount() const { return static_cast<int>(systems_.size() - holes_); }

    // One frame for every system, in the order they joined.
    void Step();

private:
    void Compact();

    Engine& engine_;
    std::vector<ParticleSystem*> systems_;
    size_t holes_ = 0;
};

}  // namespace engine
