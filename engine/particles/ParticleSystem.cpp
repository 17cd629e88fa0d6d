/*
 * Runs the life of particles: Advance ages and moves the live ones, then RunCycle emits new ones,
 * and last the deaths and births of the step trigger sub-emitters. Steady emission, bursts and
 * triggered emission all end in Spawn, which gives each particle a seed that its later picks are
 * computed from. A particle born partway through a frame starts with the age it would have by the
 * frame's end, so results depend less on frame length.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Isolation.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSimulation.h"

namespace engine {

namespace {

// What each of a particle's own random picks is for; each purpose reads its own value from the seed.
enum Purpose : uint32_t {
    // Renumbering a purpose changes the value that a given seed yields for it.
    kLifetimePick = 1,
    kSpeedPick,
    kSizePick,
    kRotationPick,
    kColorPick,
    kGradientPick,
    kSizeOverLifetimePick,
    kDirectionPick,
    kPlacePick,
    kSpreadPick,
};

// A cycle shorter than this would never end a frame's loop.
constexpr float kShortestCycle = 0.001f;
// Lower bound on the time between firings of a burst; with no interval, an endlessly repeating
// burst would stay at one moment and its loop would not end.
constexpr float kShortestRepeat = 0.001f;
// Sub-emitters that trigger each other in a ring stop after this many levels.
constexpr int kDeepestSubEmitter = 8;
// Shared by all systems, because a ring of triggers passes through several of them.
int subEmitterDepth = 0;

// A pick for a setting that may be random between two constants; draws nothing otherwise.
float Pick(const MinMaxCurve& curve) {
    return curve.mode() == MinMaxCurve::Mode::TwoConstants ? Random::EffectValue() : 0;
}

Vec2 Direction(float degrees) {
    return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)};
}

}  // namespace

// Hashes seed and purpose together, so one stored number serves many unrelated picks without
// storing any of them.
float ParticleSystem::SeedValue(uint32_t seed, uint32_t purpose) {
    uint32_t h = seed * 0x9E3779B1u ^ purpose * 0x85EBCA77u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    // The top 24 bits fit a float exactly; the largest result is 16777215 / 16777216, so 1 is
    // never returned.
    return static_cast<float>(h >> 8) / static_cast<float>(1u << 24);
}

float ParticleSystem::NormalizedAge(const Particle& p) {
    // A lifetime of zero counts as fully aged, which also avoids dividing by it. Otherwise 0.5
    // seconds left of 2 gives 0.75.
    if (!(p.startLifetime > 0)) return 1;
    return Clamp01(1 - p.remainingLifetime / p.startLifetime);
}

// ---- control ----------------------------------------------------------------------------------

std::vector<ParticleSystem*> ParticleSystem::Reach(bool withChildren, bool includeInactive) {
    if (!withChildren || !gameObject()) return {this};
    std::vector<ParticleSystem*> found =
        gameObject()->GetComponentsInChildren<ParticleSystem>(includeInactive);
    // A search that leaves out inactive objects may miss this system, yet the call must still act
    // on it.
    if (std::find(found.begin(), found.end(), this) == found.end()) found.insert(found.begin(), this);
    return found;
}

// Resets the clocks, carried fractions and burst counts for a fresh cycle; live particles stay.
void ParticleSystem::Restart() {
    playing_ = true;
    emitting_ = true;
    autoPlayPending_ = false;
    delayElapsed_ = 0;
    time_ = 0;
    rateCarry_ = 0;
    distanceCarry_ = 0;
    // Forgetting the old place keeps a move made while stopped from counting as distance
    // travelled.
    hasLastPosition_ = false;
    burstFirings_.assign(emission.bursts().size(), 0);
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* s : Reach(withChildren, false)) {
        // Sub-emitters are skipped only as descendants; calling Play on one directly does start
        // it.
        if (s != this && s->subEmitterOf_) continue;
        s->autoPlayPending_ = false;
        // A system that has finished emitting but still has live particles counts as not emitting,
        // so it restarts.
        if (!s->isEmitting()) s->Restart();
    }
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
    for (ParticleSystem* s : Reach(withChildren, true)) {
        // Also cancels an automatic start that has not happened yet.
        s->autoPlayPending_ = false;
        s->playing_ = false;
        s->emitting_ = false;
        if (behavior == StopBehavior::StopEmittingAndClear) s->particles_.clear();
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* s : Reach(withChildren, true)) s->particles_.clear();
}

void ParticleSystem::AddSubEmitter(ParticleSystem* child, SubEmitterType type) {
    if (!child || child == this) {
        Log::Warning("A particle system can't be its own sub-emitter" +
                     (gameObject() ? " (" + gameObject()->name + ")" : std::string()));
        return;
    }
    subEmitters.entries.push_back({type, Handle<ParticleSystem>(child), {}});
    // This mark keeps the child out of its ancestors' Play and out of playOnAwake. Its live
    // particles are left alone.
    child->subEmitterOf_ = this;
    child->autoPlayPending_ = false;
    child->playing_ = false;
    child->emitting_ = false;
}

void ParticleSystem::AddSubEmitterHook(SubEmitterType type,
                                       std::function<void(const Particle&, Vec3 worldPosition)> hook) {
    subEmitters.entries.push_back({type, {}, std::move(hook)});
}

void ParticleSystem::OnEnable() {
    Engine::Current().GetService<ParticleSimulation>().Add(this);
    // The start waits for the first Advance, so settings written after the component is added
    // still count.
    autoPlayPending_ = true;
}

void ParticleSystem::OnDisable() {
    if (auto* simulation = Engine::Current().FindService<ParticleSimulation>()) simulation->Remove(this);
    // Playing state and particles are kept, so a system enabled again carries on where it was.
    autoPlayPending_ = false;
}

// ---- live particles ---------------------------------------------------------------------------

int ParticleSystem::GetParticles(std::span<Particle> buffer) const {
    size_t n = std::min(buffer.size(), particles_.size());
    std::copy_n(particles_.begin(), n, buffer.begin());
    return static_cast<int>(n);
}

void ParticleSystem::SetParticles(std::span<const Particle> particles) {
    // A negative maxParticles is raised to 0 first, since casting it straight to size_t would give
    // a huge limit.
    size_t n = std::min(particles.size(), static_cast<size_t>(std::max(main.maxParticles, 0)));
    particles_.assign(particles.begin(), particles.begin() + static_cast<std::ptrdiff_t>(n));
}

Color ParticleSystem::CurrentColor(const Particle& p) const {
    if (!colorOverLifetime.enabled) return p.startColor;
    // The start colour itself is never overwritten; the tint is worked out anew from age and seed
    // on each call.
    return p.startColor *
           colorOverLifetime.color.Evaluate(NormalizedAge(p), SeedValue(p.randomSeed, kGradientPick));
}

float ParticleSystem::CurrentSize(const Particle& p) const {
    if (!sizeOverLifetime.enabled) return p.startSize;
    return p.startSize *
           sizeOverLifetime.size.Evaluate(NormalizedAge(p), SeedValue(p.randomSeed, kSizeOverLifetimePick));
}

Vec3 ParticleSystem::WorldPosition(const Particle& p) const {
    if (main.simulationSpace == SimulationSpace::World || !gameObject()) return p.position;
    return transform().TransformPoint(p.position);
}

// ---- simulation -------------------------------------------------------------------------------

void ParticleSystem::Advance(float seconds) {
    float dt = seconds * main.simulationSpeed;
    // Written this way round to reject NaN as well as zero and negative steps. It also keeps
    // pathSeconds_, the divisor in PathPoint, above zero.
    if (!(dt > 0)) return;
    if (autoPlayPending_) {
        autoPlayPending_ = false;
        if (main.playOnAwake && !subEmitterOf_ && !isEmitting()) Restart();
    }
    // A stopped system goes on stepping until its last particle is gone.
    if (!playing_ && particles_.empty()) return;

    bool wantDeaths = false;
    for (const SubEmitter& s : subEmitters.entries) wantDeaths |= s.type == SubEmitterType::Death;
    // Dead particles are copied only when an enabled entry will use them.
    wantDeaths &= subEmitters.enabled;

    // Age and move the live particles, keeping their order.
    died_.clear();
    // The pull follows the y axis of the simulation space, so in a local system it turns with the
    // object.
    Vec3 pull{0, -MainModule::kGravity * main.gravityModifier * dt, 0};
    size_t kept = 0;
    for (size_t i = 0; i < particles_.size(); ++i) {
        Particle& p = particles_[i];
        p.remainingLifetime -= dt;
        if (p.remainingLifetime <= 0) {
            // The copy has not been moved in this step, so death triggers fire at the place the
            // particle last held.
            if (wantDeaths) died_.push_back(p);
            continue;
        }
        p.velocity += pull;
        p.position += p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
        // Survivors slide down over the dead: if B dies in A, B, C, then C moves to slot 1 and two
        // are kept.
        if (kept != i) particles_[kept] = p;
        ++kept;
    }
    particles_.resize(kept);

    // Emission follows the ageing loop, because new particles already include their share of this
    // frame.
    if (emitting_) {
        Affine toWorld = transform().LocalToWorld();
        Vec3 here{toWorld.tx, toWorld.ty, toWorld.tz};
        // Without an earlier position the path has no length, so the first step emits nothing over
        // distance.
        pathFrom_ = hasLastPosition_ ? lastWorldPosition_ : here;
        pathTo_ = here;
        pathSeconds_ = dt;
        lastWorldPosition_ = here;
        hasLastPosition_ = true;
        RunCycle(dt, toWorld);
    }

    // Triggers wait until the walk over the particles is finished, since hooks and sub-emitters
    // may add to or clear that list.
    TriggerPending(SubEmitterType::Death, died_);
    TriggerPending(SubEmitterType::Birth, born_);
    // Checked last, because the triggers above may have given this system new particles.
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

int ParticleSystem::Room() const {
    return std::max(main.maxParticles - particleCount(), 0);
}

Vec3 ParticleSystem::PathPoint(float age) const {
    // Local particles are placed relative to the emitter, so its movement does not matter to them.
    if (main.simulationSpace != SimulationSpace::World) return {};
    // In a frame of 0.1 seconds, an age of 0.025 gives the point three quarters of the way along.
    return Lerp(pathFrom_, pathTo_, Clamp01(1 - age / pathSeconds_));
}

void ParticleSystem::RunCycle(float seconds, const Affine& toWorld) {
    float left = seconds;
    if (delayElapsed_ < main.startDelay) {
        float wait = main.startDelay - delayElapsed_;
        // With 0.05 seconds of delay left and a step of 0.1, the wait takes 0.05 and emission gets
        // the other 0.05.
        if (left <= wait) {
            delayElapsed_ += left;
            return;
        }
        delayElapsed_ = main.startDelay;
        left -= wait;
    }
    float duration = std::max(main.duration, kShortestCycle);
    // Over distance: the frame's movement, particles spread along the way.
    if (emission.enabled) {
        float distance = (pathTo_ - pathFrom_).Length();
        float perUnit = emission.rateOverDistance.Evaluate(time_ / duration, Pick(emission.rateOverDistance));
        // The carry is separate from that of rate over time, so the two sources do not use up each
        // other's fractions.
        if (distance > 0 && perUnit > 0) EmitSteadily(distanceCarry_, distance * perUnit, left, 0, toWorld);
    }

    // Each pass covers one stretch that does not cross the cycle's end. With duration 1, time_ 0.9
    // and 0.3 left, the first pass runs 0.1 with ageAtEnd 0.2, and the second starts at 0 and runs
    // 0.2 with ageAtEnd 0.
    while (emitting_) {
        // Tested before the time left, so a cycle that ends exactly with the frame wraps or stops
        // in this step.
        if (time_ >= duration) {
            if (!main.loop) {
                emitting_ = false;
                time_ = duration;
                break;
            }
            time_ = 0;
            std::fill(burstFirings_.begin(), burstFirings_.end(), 0);
        }
        if (left <= 0) break;
        bool reachesEnd = left >= duration - time_;
        float step = reachesEnd ? duration - time_ : left;
        // Set to the duration itself, since a rounded sum could fall just short of it and leave a
        // sliver of cycle.
        float end = reachesEnd ? duration : time_ + step;
        float ageAtEnd = left - step;
        if (emission.enabled) {
            EmitBursts(time_, end, ageAtEnd, toWorld);
            // Sampled once at the start of the stretch; a rate between two constants is drawn
            // again for each stretch.
            float rate = emission.rateOverTime.Evaluate(time_ / duration, Pick(emission.rateOverTime));
            if (rate > 0) EmitSteadily(rateCarry_, rate * step, step, ageAtEnd, toWorld);
        }
        time_ = end;
        left -= step;
    }
}

void ParticleSystem::EmitSteadily(float& carry, float amount, float span, float tail, const Affine& toWorld) {
    float start = carry;
    carry += amount;
    int count = static_cast<int>(std::floor(carry));
    carry -= static_cast<float>(count);
    // The whole part has already left the carry, so particles that do not fit are dropped, not
    // emitted later.
    count = std::min(count, Room());
    for (int k = 1; k <= count; ++k) {
        // Where between the start and the end of the span the k-th particle's share was reached.
        float along = (static_cast<float>(k) - start) / amount;
        float age = (1 - along) * span + tail;
        Spawn(age, PathPoint(age), toWorld);
    }
}

void ParticleSystem::EmitBursts(float from, float to, float ageAtEnd, const Affine& toWorld) {
    const std::vector<Burst>& bursts = emission.bursts();
    // The burst list may have changed since Restart; added entries start with no firings.
    burstFirings_.resize(bursts.size(), 0);
    for (size_t i = 0; i < bursts.size(); ++i) {
        const Burst& b = bursts[i];
        float interval = std::max(b.repeatInterval, kShortestRepeat);
        int& fired = burstFirings_[i];
        // A cycleCount of zero or less repeats for as long as the cycle lasts.
        while (b.cycleCount <= 0 || fired < b.cycleCount) {
            float at = b.time + static_cast<float>(fired) * interval;
            // The window includes its start but not its end, so a firing on the border of two
            // stretches happens once, in the later one.
            if (at >= to) break;
            // Counted before the skip below, so a missed firing uses up one of its cycles and the
            // loop moves on.
            ++fired;
            // A firing whose moment passed before the burst was written is skipped, not caught up.
            if (at < from) continue;
            int count =
                Random::EffectRange(std::min(b.minCount, b.maxCount), std::max(b.minCount, b.maxCount) + 1);
            // A firing at 0.45 in a stretch ending at 0.5, with 0.2 seconds of frame after it,
            // gives an age of 0.25.
            float age = to - at + ageAtEnd;
            for (int c = 0; c < count; ++c) Spawn(age, PathPoint(age), toWorld);
        }
    }
}

void ParticleSystem::Spawn(float age, Vec3 origin, const Affine& toWorld) {
    // Bursts and direct emission do not check Room beforehand, so the limit is enforced here.
    if (particleCount() >= main.maxParticles) return;
    uint32_t seed = static_cast<uint32_t>(Random::EffectsGenerator()());
    // 0 is kept free for callers that mark particles by clearing their seed.
    if (seed == 0) seed = 1;
    // RunCycle moves time_ on only after emitting, so all particles of a stretch read their start
    // settings at its beginning.
    float cycle = Clamp01(time_ / std::max(main.duration, kShortestCycle));

    Particle p;
    p.randomSeed = seed;
    // Worked out first because it decides whether the particle exists at all; one that is dropped
    // here triggers neither birth nor death entries.
    p.startLifetime = main.startLifetime.Evaluate(cycle, SeedValue(seed, kLifetimePick));
    // Born and gone within the same frame.
    if (age >= p.startLifetime) return;
    p.remainingLifetime = p.startLifetime - age;
    p.startSize = main.startSize.Evaluate(cycle, SeedValue(seed, kSizePick));
    p.rotation = main.startRotation.Evaluate(cycle, SeedValue(seed, kRotationPick));
    p.startColor = main.startColor.Evaluate(SeedValue(seed, kColorPick));

    Vec2 place{};
    // Straight up is also what Edge keeps, as that case sets only the place.
    Vec2 heading{0, 1};
    if (shape.enabled) {
        float u = SeedValue(seed, kPlacePick);
        float v = SeedValue(seed, kSpreadPick);
        switch (shape.shape) {
            case ParticleShape::Point:
                heading = Direction(shape.arc * u);
                break;
            case ParticleShape::Circle:
                heading = Direction(shape.arc * u);
                // The square root spreads particles evenly by area: v = 0.25 gives half the
                // radius, and that inner circle holds a quarter of the area.
                place = heading * (shape.radius * std::sqrt(v));
                break;
            case ParticleShape::Cone: {
                // Maps 0..1 to both sides of the centre: u = 0.75 with radius 2 gives x = 1.
                place = {(2 * u - 1) * shape.radius, 0};
                float tilt = (2 * v - 1) * shape.angle * kDegToRad;
                // This is straight up turned by the tilt; v = 0.5 gives no tilt, and v = 0.75 with
                // an angle of 25 gives 12.5 degrees.
                heading = {-std::sin(tilt), std::cos(tilt)};
                break;
            }
            case ParticleShape::Edge:
                place = {(2 * u - 1) * shape.radius, 0};
                break;
        }
        // Replaces the heading only; the place chosen by the shape stays.
        if (shape.randomDirection) heading = Direction(360 * SeedValue(seed, kDirectionPick));
    }
    Vec2 velocity = heading * main.startSpeed.Evaluate(cycle, SeedValue(seed, kSpeedPick));
    if (main.simulationSpace == SimulationSpace::World) {
        // The transform's turn and scale are applied once, at birth; later changes to the object
        // do not affect this particle.
        p.position = origin + Vec3(toWorld.ApplyVector(place));
        p.velocity = Vec3(toWorld.ApplyVector(velocity));
    } else {
        p.position = origin + Vec3(place);
        p.velocity = Vec3(velocity);
    }
    // Catches up the position for the part of the frame already lived; gravity and spin begin with
    // the next step.
    p.position += p.velocity * age;
    particles_.push_back(p);
    // Only noted here; the triggers run after the whole batch has been emitted.
    if (subEmitters.enabled && !subEmitters.entries.empty()) born_.push_back(p);
}

void ParticleSystem::Emit(int count) {
    Affine toWorld = transform().LocalToWorld();
    bool world = main.simulationSpace == SimulationSpace::World;
    // Works on a system that is not playing too, as Advance moves any live particles.
    EmitNow(count, world ? Vec3{toWorld.tx, toWorld.ty, toWorld.tz} : Vec3{}, toWorld);
}

void ParticleSystem::EmitAt(Vec3 worldPosition) {
    Affine toWorld = transform().LocalToWorld();
    bool world = main.simulationSpace == SimulationSpace::World;
    // Only the counts of the bursts matter here, not their times or repeats; without bursts each
    // trigger gives one particle.
    int count = emission.bursts().empty() ? 1 : 0;
    for (const Burst& b : emission.bursts())
        count += Random::EffectRange(std::min(b.minCount, b.maxCount), std::max(b.minCount, b.maxCount) + 1);
    EmitNow(count, world ? worldPosition : toWorld.Inverse().Apply(worldPosition), toWorld);
}

void ParticleSystem::EmitNow(int count, Vec3 origin, const Affine& toWorld) {
    for (int i = 0; i < count; ++i) Spawn(0, origin, toWorld);
    // Fires at once instead of waiting for the next step, which is how chains of sub-emitters
    // nest.
    TriggerPending(SubEmitterType::Birth, born_);
}

void ParticleSystem::TriggerPending(SubEmitterType type, std::vector<Particle>& pending) {
    if (pending.empty()) return;
    // The list may fill again while the sub-emitters run (a ring of them); this pass takes what it has.
    std::vector<Particle> now;
    now.swap(pending);
    Trigger(type, now);
    now.clear();
    // Hands the emptied buffer back for reuse, unless new particles were queued meanwhile.
    if (pending.empty()) pending.swap(now);
}

void ParticleSystem::Trigger(SubEmitterType type, const std::vector<Particle>& which) {
    if (which.empty() || !subEmitters.enabled) return;
    // Depths 0 to 7 run and the next level is skipped, which ends a ring such as A triggering B
    // triggering A.
    if (subEmitterDepth >= kDeepestSubEmitter) {
        Log::Warning("Sub-emitters of " + (gameObject() ? gameObject()->name : std::string("?")) +
                     " trigger each other too deeply; the innermost are skipped");
        return;
    }
    ++subEmitterDepth;
    // World-space particles need no conversion; local ones are brought into world space for the
    // child and the hook.
    Affine toWorld = main.simulationSpace == SimulationSpace::World ? Affine{} : transform().LocalToWorld();
    // Entries may be added by hooks while this runs; walk by index.
    for (size_t e = 0; e < subEmitters.entries.size(); ++e) {
        if (subEmitters.entries[e].type != type) continue;
        // A copy: a hook may add entries and move the list.
        SubEmitter entry = subEmitters.entries[e];
        ParticleSystem* child = entry.system.Get();
        for (const Particle& p : which) {
            Vec3 at = toWorld.Apply(p.position);
            if (child) child->EmitAt(at);
            if (entry.hook) Guarded("particle sub-emitter hook", [&] { entry.hook(p, at); });
        }
    }
    // The early returns above come before the increment, so the count stays balanced.
    --subEmitterDepth;
}

}  // namespace engine
