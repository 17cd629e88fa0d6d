// A particle emitter: a component that emits, moves and retires particles once per frame.
//
//   auto* sparks = object->AddComponent<ParticleSystem>();
//   sparks->main.loop = false;
//   sparks->emission.SetBursts({Burst(0, 20)});
//   sparks->Play();
//
// Settings are read as the system runs, so they may change between Play and the first frame. The engine
// advances every active system in its animation phase on scaled time (ParticleSimulation).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/particles/ColorOverLifetimeModule.h"
#include "engine/particles/EmissionModule.h"
#include "engine/particles/MainModule.h"
#include "engine/particles/Particle.h"
#include "engine/particles/ShapeModule.h"
#include "engine/particles/SizeOverLifetimeModule.h"
#include "engine/particles/SubEmitter.h"

namespace engine {

enum class StopBehavior {
    // No new particles; the live ones live out their lives.
    StopEmitting,
    // No new particles, and the live ones are gone at once.
    StopEmittingAndClear,
};

class ParticleSystem : public Component {
public:
    MainModule main;
    EmissionModule emission;
    ShapeModule shape;
    ColorOverLifetimeModule colorOverLifetime;
    SizeOverLifetimeModule sizeOverLifetime;
    SubEmittersModule subEmitters;

    // ---- control. withChildren reaches the systems of the object's descendants too; Play skips the
    // systems that serve as sub-emitters (they emit only when triggered), Stop and Clear reach inactive
    // objects as well.
    // Starts a new cycle (after the start delay); does nothing to a system already playing.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
    // Removes every live particle; emission goes on if playing.
    void Clear(bool withChildren = true);
    // Emits `count` particles at once, as the shape places them.
    void Emit(int count);

    // Births and deaths of this system's particles make `child` emit. The child stops emitting on its
    // own: from then on it emits when triggered (or when played by itself).
    void AddSubEmitter(ParticleSystem* child, SubEmitterType type);
    void AddSubEmitterHook(SubEmitterType type,
                           std::function<void(const Particle&, Vec3 worldPosition)> hook);

    // ---- state
    // From Play until Stop or, without looping, until the cycle has ended and its last particle died.
    bool isPlaying() const { return playing_; }
    // Playing and still within its cycle (start delay included).
    bool isEmitting() const { return playing_ && emitting_; }
    // Not playing and no live particle.
    bool isStopped() const { return !playing_ && particles_.empty(); }
    // Seconds into the current cycle.
    float time() const { return time_; }

    // ---- live particles, oldest first
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Copies as many live particles as fit; returns how many it copied.
    int GetParticles(std::span<Particle> buffer) const;
    // Replaces the live particles (the first maxParticles of them). Particles written with no remaining
    // lifetime die in the next step.
    void SetParticles(std::span<const Particle> particles);

    // ---- what the renderer reads
    // Start colour times colour over lifetime.
    Color CurrentColor(const Particle& p) const;
    // Start size times size over lifetime, in the system's local units.
    float CurrentSize(const Particle& p) const;
    Vec3 WorldPosition(const Particle& p) const;
    // 0 at birth, 1 at death.
    static float NormalizedAge(const Particle& p);
    // The particle's own 0..1 pick for `purpose` (a small number), fixed by its random seed.
    static float SeedValue(uint32_t seed, uint32_t purpose);

    // Advances the system by `seconds` (times its simulation speed). The engine calls it every frame.
    void Advance(float seconds);
    bool usesUnscaledTime() const { return main.useUnscaledTime; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Collects this system and, with children, those of its descendants.
    std::vector<ParticleSystem*> Reach(bool withChildren, bool includeInactive);
    void Restart();
    // Emission over `seconds` of the cycle: rate over distance, bursts and rate over time.
    void RunCycle(float seconds, const Affine& toWorld);
    // Emits `amount` particles' worth more (fractions carry over in `carry`), spread evenly over `span`
    // seconds that end `tail` seconds before the end of the frame.
    void EmitSteadily(float& carry, float amount, float span, float tail, const Affine& toWorld);
    void EmitBursts(float from, float to, float ageAtEnd, const Affine& toWorld);
    // Where the emitter was `age` seconds before the end of this frame, in the simulation space.
    Vec3 PathPoint(float age) const;
    // How many more particles fit under maxParticles; a long jump or a high rate emits no more than that.
    int Room() const;
    // Emits one particle `age` seconds old at `origin` (in the simulation space), shaped by the shape
    // module.
    void Spawn(float age, Vec3 origin, const Affine& toWorld);
    // As a sub-emitter: the particles of its bursts at a point in world space.
    void EmitAt(Vec3 worldPosition);
    void EmitNow(int count, Vec3 origin, const Affine& toWorld);
    void TriggerPending(SubEmitterType type, std::vector<Particle>& pending);
    void Trigger(SubEmitterType type, const std::vector<Particle>& which);

    std::vector<Particle> particles_;
    // Scratch lists of the particles born and died in the current step.
    std::vector<Particle> born_;
    std::vector<Particle> died_;
    std::vector<int> burstFirings_;
    bool playing_ = false;
    bool emitting_ = false;
    float delayElapsed_ = 0;
    float time_ = 0;
    float rateCarry_ = 0;
    float distanceCarry_ = 0;
    Vec3 lastWorldPosition_;
    // The emitter's way through the world during the current step.
    Vec3 pathFrom_;
    Vec3 pathTo_;
    float pathSeconds_ = 0;
    bool hasLastPosition_ = false;
    // Became active with playOnAwake: plays from its first step unless told otherwise before.
    bool autoPlayPending_ = false;
    // The system that triggers this one, when it is a sub-emitter.
    Handle<ParticleSystem> subEmitterOf_;
};

}  // namespace engine
