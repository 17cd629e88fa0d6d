// Particle emission, control over a hierarchy, sub-emitters and access to live particles.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

// Each test sets up emitters, runs a number of frames and then counts or inspects the live
// particles. Emitter switches off everything that would emit, move or end particles by itself, so
// a count comes only from what the test turns on. Settings are made right after the component is
// added and before a frame runs. The counts rest on frames of a sixtieth of a second and on a
// lifetime of 100 seconds, unless a test shortens it.
class ParticleSystemTest : public testing_support::EngineTest {
protected:
    // A quiet emitter: nothing over time, long-lived particles that stay where they are born.
    static ParticleSystem* Emitter(const std::string& name, Object* parent = nullptr) {
        auto* ps = Object::Create(name, parent)->AddComponent<ParticleSystem>();
        ps->main.playOnAwake = false;
        ps->main.loop = false;
        ps->main.duration = 1;
        ps->main.startLifetime = 100;
        ps->main.startSpeed = 0;
        ps->emission.rateOverTime = 0;
        ps->shape.enabled = false;
        return ps;
    }
};

// The game replays boards and waves from its seed: an effect shown or not leaves its draws as they were,
// and the effect itself looks the same again from the same seed.
TEST_F(ParticleSystemTest, EffectsDrawFromTheirOwnStreamAndLeaveTheGamesDrawsAsTheyWere) {
    // Both kinds of run build the same emitter and run the same frames; only Play differs, so a
    // change in the later draws could come only from the effect.
    auto run = [this](bool showEffect) {
        Random::Seed(42);
        ParticleSystem* ps = Emitter("Sparks");
        ps->main.startLifetime = MinMaxCurve(0.5f, 2);
        ps->emission.rateOverTime = MinMaxCurve(20, 80);
        ps->emission.SetBursts({Burst(0, 5, 50)});
        if (showEffect) ps->Play();
        Frames(30);
        std::vector<float> gameDraws;
        // Drawn after the effect has run: one draw taken from the game's stream by a particle
        // would shift all five values.
        for (int i = 0; i < 5; ++i) gameDraws.push_back(Random::Value());
        const int shown = ps->particleCount();
        // The emitter is destroyed and a frame run, so that nothing of this run is left in the
        // next.
        Object::Destroy(ps->gameObject());
        Frames(1);
        return std::pair{gameDraws, shown};
    };
    const auto [quiet, none] = run(false);
    const auto [shown, count] = run(true);
    const auto [again, countAgain] = run(true);
    EXPECT_EQ(none, 0);
    EXPECT_GT(count, 0);
    EXPECT_EQ(shown, quiet);
    // Burst count, rate and lifetimes are all ranges, so equal counts mean that the effect's own
    // stream starts alike under the same seed.
    EXPECT_EQ(countAgain, count);
}

TEST_F(ParticleSystemTest, BurstsEmitTheirCountsAtTheirTimes) {
    struct Case {
        const char* name;
        std::vector<Burst> bursts;
        float duration;
        bool loop;
        int frames;
        int fewest, most;
    };
    // A burst takes time, fewest, most, number of firings and the gap between them, where 0
    // firings means no limit. In 0.35 s the endless one fires at 0, 0.1, 0.2 and 0.3, so 4 × 2 =
    // 8. The looping one runs 70 frames, about 1.17 s, and fires at 0, 0.5 and 1, so 3 × 4 = 12.
    const Case cases[] = {
        {"one burst at time 0, first frame", {Burst(0, 30)}, 1, false, 1, 30, 30},
        {"a range, first frame", {Burst(0, 10, 20)}, 1, false, 1, 10, 20},
        {"not yet at its time", {Burst(0.5f, 10)}, 1, false, 15, 0, 0},
        {"three firings 0.1 s apart", {Burst(0, 5, 5, 3, 0.1f)}, 1, false, 30, 15, 15},
        {"endless firings stop with the cycle", {Burst(0, 2, 2, 0, 0.1f)}, 0.35f, false, 60, 8, 8},
        {"a looping cycle fires again", {Burst(0, 4)}, 0.5f, true, 70, 12, 12},
        {"two bursts", {Burst(0, 3), Burst(0.2f, 7)}, 1, false, 30, 10, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParticleSystem* ps = Emitter(c.name);
        ps->main.duration = c.duration;
        ps->main.loop = c.loop;
        ps->emission.SetBursts(c.bursts);
        ps->Play();
        Frames(c.frames);
        // Two bounds, since a burst with a range may give any count within it; for a fixed count
        // they are equal.
        EXPECT_GE(ps->particleCount(), c.fewest);
        EXPECT_LE(ps->particleCount(), c.most);
        Object::Destroy(ps->gameObject());
    }
}

TEST_F(ParticleSystemTest, BurstsAreReadAndWrittenByIndexOrReplaced) {
    ParticleSystem* ps = Emitter("explosion");
    ps->emission.SetBursts({Burst(0, 30), Burst(0.5f, 5)});
    // This is a copy: changing it does nothing to the emitter until SetBurst puts it back.
    Burst first = ps->emission.GetBurst(0);
    first.SetCount(21);
    ps->emission.SetBurst(0, first);
    EXPECT_EQ(ps->emission.GetBurst(0).minCount, 21);
    EXPECT_EQ(ps->emission.GetBurst(1).maxCount, 5);
    ps->Play();
    Frames(1);
    EXPECT_EQ(ps->particleCount(), 21);

    // A burst index that does not exist is reported and changes nothing.
    ps->emission.SetBurst(2, Burst(0, 99));
    // Reading past the end gives a burst of no particles instead of failing.
    EXPECT_EQ(ps->emission.GetBurst(7).maxCount, 0);
    EXPECT_TRUE(Log::Contains("Emission burst 2 written, but there are 2", LogLevel::Error));
    EXPECT_EQ(ps->emission.burstCount(), 2);

    ps->emission.SetBursts({Burst(0, 6, 6, 1, 0.01f)});
    // The 21 particles live for 100 seconds and would be counted with the new ones, so they are
    // cleared. Stopping also lets Play begin a new cycle at time 0, where the burst is due.
    ps->Stop(true, StopBehavior::StopEmittingAndClear);
    ps->Play();
    Frames(1);
    EXPECT_EQ(ps->particleCount(), 6);
}

TEST_F(ParticleSystemTest, EmitsOverTimeAndOverDistanceAlongTheWay) {
    ParticleSystem* steady = Emitter("steady");
    steady->main.loop = true;
    steady->emission.rateOverTime = 10;
    steady->Play();
    Frames(60);
    // 60 frames are one second at 10 a second; one either way is allowed for rounding at the ends.
    EXPECT_NEAR(steady->particleCount(), 10, 1);

    ParticleSystem* trail = Emitter("trail");
    trail->main.loop = true;
    // In world space the particles stay where they were born, so their positions record the path.
    trail->main.simulationSpace = SimulationSpace::World;
    trail->emission.rateOverDistance = 5;
    trail->Play();
    // This frame gives the system a place to measure from before the first move.
    Frames(1);
    EXPECT_EQ(trail->particleCount(), 0);  // not moved yet
    for (int i = 1; i <= 10; ++i) {
        trail->transform().SetPosition({static_cast<float>(i), 0, 0});
        Frames(1);
    }
    // Ten steps of one unit at 5 a unit.
    ASSERT_EQ(trail->particleCount(), 50);
    float lowest = 100, highest = -100;
    for (const Particle& p : trail->particles()) {
        lowest = std::min(lowest, p.position.x);
        highest = std::max(highest, p.position.x);
    }
    // Spread along the path, not heaped at the frame's end points.
    EXPECT_LT(lowest, 0.5f);
    EXPECT_GT(highest, 9.5f);
    // None may be born ahead of where the emitter has got to.
    EXPECT_LE(highest, 10.0f);
}

TEST_F(ParticleSystemTest, WorldParticlesStayBehindAndLocalOnesFollow) {
    ParticleSystem* world = Emitter("world");
    world->main.simulationSpace = SimulationSpace::World;
    ParticleSystem* local = Emitter("local");
    for (ParticleSystem* ps : {world, local}) {
        // Emitted at the origin and moved afterwards, with no frame between, so the difference
        // comes from the simulation space alone.
        ps->Emit(1);
        ps->transform().SetPosition({5, 2, 0});
    }
    EXPECT_EQ(world->WorldPosition(world->particles()[0]), Vec3(0, 0, 0));
    EXPECT_EQ(local->WorldPosition(local->particles()[0]), Vec3(5, 2, 0));
}

TEST_F(ParticleSystemTest, StopAndClearLeavesNoParticleInTheDescendants) {
    ParticleSystem* root = Emitter("effect");
    ParticleSystem* child = Emitter("sparks", root->gameObject());
    ParticleSystem* grandchild = Emitter("smoke", child->gameObject());
    for (ParticleSystem* ps : {root, child, grandchild}) {
        // Looping at a steady rate, so a system that was missed by Stop would soon have particles
        // again.
        ps->main.loop = true;
        ps->emission.rateOverTime = 30;
    }
    root->Play(true);
    Frames(30);
    for (ParticleSystem* ps : {root, child, grandchild}) EXPECT_GT(ps->particleCount(), 0);
    // Inactive descendants are reached too.
    grandchild->gameObject()->SetActive(false);

    root->Stop(true, StopBehavior::StopEmittingAndClear);
    for (ParticleSystem* ps : {root, child, grandchild}) {
        EXPECT_EQ(ps->particleCount(), 0);
        EXPECT_TRUE(ps->isStopped());
    }
    // Waking the grandchild must not start it again: it was stopped while inactive, and
    // playOnAwake is off. The 30 frames would show it emitting if it were still playing.
    grandchild->gameObject()->SetActive(true);
    Frames(30);
    for (ParticleSystem* ps : {root, child, grandchild}) EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, StopLetsParticlesLiveOutWhileClearEndsThemAtOnce) {
    ParticleSystem* ps = Emitter("puff");
    ps->main.startLifetime = 0.5f;
    ps->emission.SetBursts({Burst(0, 8)});
    ps->Play();
    Frames(1);
    // Without arguments Stop ends the emission only; the eight particles keep their half second.
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 8);
    Seconds(0.6);
    EXPECT_EQ(ps->particleCount(), 0);

    ps->Play();
    Frames(1);
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
    // Clear removes the particles but does not stop the cycle. The burst at time 0 has already
    // fired, so it is not repeated.
    EXPECT_TRUE(ps->isEmitting());
}

TEST_F(ParticleSystemTest, ACycleWaitsForItsDelayAndEndsWithItsLastParticle) {
    // The delay runs before the cycle and is not part of it. The burst comes at 0.5 s, its
    // particles end at 0.8 s and the cycle ends at 1.5 s; the checks fall at 0.4, 0.6, 0.9 and 1.6
    // s.
    ParticleSystem* ps = Emitter("late");
    ps->main.startDelay = 0.5f;
    ps->main.startLifetime = 0.3f;
    ps->emission.SetBursts({Burst(0, 4)});
    ps->Play();
    Seconds(0.4);
    EXPECT_EQ(ps->particleCount(), 0);
    // Waiting out the delay already counts as emitting.
    EXPECT_TRUE(ps->isEmitting());
    Seconds(0.2);
    EXPECT_EQ(ps->particleCount(), 4);
    Seconds(0.3);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isPlaying());  // the cycle of 1 s is not over
    Seconds(0.7);
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleSystemTest, PlaysOnAwakeFromItsFirstFrameUnlessTurnedOff) {
    auto* onAwake = Object::Create("glow")->AddComponent<ParticleSystem>();
    auto* off = Object::Create("idle")->AddComponent<ParticleSystem>();
    // Set before the first frame, which is when playOnAwake takes effect.
    off->main.playOnAwake = false;
    Frames(1);
    EXPECT_TRUE(onAwake->isPlaying());
    EXPECT_FALSE(off->isPlaying());
}

TEST_F(ParticleSystemTest, ASubEmitterFiresOnEachDeathAndNotOnItsOwn) {
    ParticleSystem* parent = Emitter("firework");
    parent->transform().SetPosition({5, 0, 0});
    parent->main.startLifetime = 0.5f;
    parent->emission.SetBursts({Burst(0, 3)});
    ParticleSystem* child = Emitter("spark", parent->gameObject());
    // Turned on deliberately: as a sub-emitter the child must stay quiet even so, and even though
    // Play(true) reaches the descendants.
    child->main.playOnAwake = true;
    // World space makes the stored position the place of the death itself, not an offset from the
    // child.
    child->main.simulationSpace = SimulationSpace::World;
    child->emission.SetBursts({Burst(0, 4)});
    parent->AddSubEmitter(child, SubEmitterType::Death);
    int deaths = 0;
    parent->AddSubEmitterHook(SubEmitterType::Death, [&](const Particle&, Vec3 at) {
        ++deaths;
        EXPECT_EQ(at, Vec3(5, 0, 0));
    });
    // This hook throws on every death. The exception is caught and logged, and neither the
    // counting hook nor the sub-emitter misses a death.
    parent->AddSubEmitterHook(SubEmitterType::Death,
                              [](const Particle&, Vec3) { throw std::runtime_error("boom"); });

    parent->Play(true);
    Seconds(0.4);
    EXPECT_EQ(child->particleCount(), 0);
    EXPECT_FALSE(child->isPlaying());
    Seconds(0.2);
    EXPECT_EQ(deaths, 3);
    // Three deaths, each firing the child's burst of four.
    ASSERT_EQ(child->particleCount(), 12);
    for (const Particle& p : child->particles()) EXPECT_EQ(p.position, Vec3(5, 0, 0));
    EXPECT_TRUE(Log::Contains("Exception in particle sub-emitter hook: boom", LogLevel::Error));

    // Switched off, deaths trigger nothing.
    parent->subEmitters.enabled = false;
    // Stopped and played again, the parent fires its burst anew, so three more particles die
    // within 0.6 s; the count stays at 3 because sub-emitters are off.
    parent->Stop();
    parent->Play();
    Seconds(0.6);
    EXPECT_EQ(deaths, 3);
}

TEST_F(ParticleSystemTest, BirthSubEmittersFireAndARingOfThemEnds) {
    ParticleSystem* a = Emitter("a");
    int births = 0;
    a->AddSubEmitterHook(SubEmitterType::Birth, [&](const Particle&, Vec3) { ++births; });
    a->Emit(2);
    // No frame has run: birth hooks are called within Emit, once for each particle.
    EXPECT_EQ(births, 2);

    ParticleSystem* b = Emitter("b");
    a->AddSubEmitter(b, SubEmitterType::Birth);
    b->AddSubEmitter(a, SubEmitterType::Birth);
    // The direct loop is refused with a warning when it is added. The ring through b is accepted
    // and can only show itself when it fires.
    a->AddSubEmitter(a, SubEmitterType::Birth);
    EXPECT_TRUE(Log::Contains("can't be its own sub-emitter", LogLevel::Warning));
    // A birth in a causes one in b, which causes one in a, and so on. The chain is cut at a
    // certain depth with a warning; without that, Emit would not return.
    a->Emit(1);
    EXPECT_TRUE(Log::Contains("trigger each other too deeply", LogLevel::Warning));
    EXPECT_GT(b->particleCount(), 0);
}

TEST_F(ParticleSystemTest, LiveParticlesAreReadAndWrittenBack) {
    ParticleSystem* ps = Emitter("trail");
    ps->main.startLifetime = 0.1f;
    ps->main.maxParticles = 16;
    ps->Emit(5);
    // Sized to the maximum, so that a read can never find more particles than fit.
    std::vector<Particle> buffer(ps->main.maxParticles);

    // Kept alive by writing their remaining lifetime each frame, as a drawing trail does.
    for (int frame = 0; frame < 60; ++frame) {
        Frames(1);
        // Only the first n entries were filled by this read; the rest of the buffer is left out
        // when writing back.
        int n = ps->GetParticles(buffer);
        for (int i = 0; i < n; ++i)
            if (buffer[i].randomSeed != 0) buffer[i].remainingLifetime = 0.25f;
        // The span's length becomes the number of live particles, so passing the whole buffer
        // would bring in entries that were never emitted.
        ps->SetParticles(std::span(buffer.data(), n));
    }
    int n = ps->GetParticles(buffer);
    // A life of 0.1 s is about six frames, so all five would be long gone without the rewriting.
    // What remains may be set above the start lifetime.
    ASSERT_EQ(n, 5);
    for (int i = 0; i < n; ++i) EXPECT_NE(buffer[i].randomSeed, 0u);

    buffer[0].position = {3, 4, 0};
    // Zero and below both mean dead, but such particles are removed only when the next frame runs,
    // hence the frame before counting: 5 - 2 = 3.
    buffer[1].remainingLifetime = 0;
    buffer[2].remainingLifetime = -1;
    ps->SetParticles(std::span(buffer.data(), n));
    EXPECT_EQ(ps->particles()[0].position, Vec3(3, 4, 0));
    Frames(1);
    EXPECT_EQ(ps->particleCount(), 3);
    // Longer than the 0.25 s last written, so the three that are no longer renewed run out.
    Seconds(0.3);
    EXPECT_EQ(ps->particleCount(), 0);

    // More than the system holds is cut at its maximum.
    ps->SetParticles(std::vector<Particle>(40));
    EXPECT_EQ(ps->particleCount(), 16);
}

}  // namespace
