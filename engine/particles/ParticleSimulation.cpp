/*
 * Keeps the list of active systems and steps them from a hook in the animation phase. Each system
 * stores its own slot number, so removal needs no search; removed slots stay null until the step
 * ends and Compact closes the gaps.
 */
#include "engine/particles/ParticleSimulation.h"

#include "engine/core/Isolation.h"
#include "engine/particles/ParticleSystem.h"

namespace engine {

namespace {
constexpr size_t kNotListed = static_cast<size_t>(-1);
}  // namespace

ParticleSimulation::ParticleSimulation(Engine& engine) : engine_(engine) {
    engine.AddHook(FramePhase::Animation, [this] { Step(); });
}

void ParticleSimulation::Add(ParticleSystem* system) {
    if (system->simulationIndex_ != kNotListed) return;
    system->simulationIndex_ = systems_.size();
    systems_.push_back(system);
}

void ParticleSimulation::Remove(ParticleSystem* system) {
    size_t i = system->simulationIndex_;
    if (i < systems_.size() && systems_[i] == system) {
        // Erasing here would shift later systems down while Step walks by index, and one would be
        // skipped.
        systems_[i] = nullptr;
        ++holes_;
    }
    system->simulationIndex_ = kNotListed;
}

void ParticleSimulation::Step() {
    float scaled = static_cast<float>(engine_.deltaTime());
    float real = static_cast<float>(engine_.unscaledDeltaTime());
    // Systems that join during the step (a hook activating an object) are reached too.
    for (size_t i = 0; i < systems_.size(); ++i) {
        ParticleSystem* system = systems_[i];
        if (!system) continue;
        float seconds = system->main.useUnscaledTime ? real : scaled;
        Guarded("particle system", [&] { system->Simulate(seconds); });
    }
    if (holes_ > 0) Compact();
}

void ParticleSimulation::Compact() {
    size_t kept = 0;
    for (ParticleSystem* system : systems_) {
        if (!system) continue;
        // With A, null, C the index of C goes from 2 to 1, matching its new slot.
        system->simulationIndex_ = kept;
        systems_[kept++] = system;
    }
    systems_.resize(kept);
    holes_ = 0;
}

}  // namespace engine
