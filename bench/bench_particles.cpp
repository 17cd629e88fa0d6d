// Particle simulation cost: 50 emitters of 2,000 live particles each, advanced by one frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleRenderer.h"
#include "engine/particles/ParticleSimulation.h"
#include "engine/particles/ParticleSystem.h"

using namespace engine;

namespace {

// Measures the same 100,000 particles (50 times 2,000) in three ways: the simulation step alone, a
// whole engine frame, and the gathering of quads. Each benchmark builds its own scene, which emits
// all its particles at once and runs one frame before the timing starts.
constexpr int kEmitters = 50;
constexpr int kParticlesEach = 2000;
constexpr double kFrame = 1.0 / 60.0;

// An engine holding the emitters, each full of long-lived, falling, fading particles.
struct Scene {
    // Held by pointer so that the constructor can quiet the log and seed the random numbers before
    // the engine exists; a plain member would be built first.
    std::unique_ptr<Engine> engine;
    std::vector<ParticleRenderer*> renderers;

    Scene() {
        Log::SetEcho(false);
        Random::Seed(7);
        engine = std::make_unique<Engine>();
        for (int i = 0; i < kEmitters; ++i) {
            Object* o = Object::Create("emitter " + std::to_string(i));
            o->transform.SetLocalPosition({static_cast<float>(i), 0, 0});
            auto* ps = o->AddComponent<ParticleSystem>();
            renderers.push_back(o->AddComponent<ParticleRenderer>());
            ps->main.maxParticles = kParticlesEach;
            // Long enough that no particle dies while measuring. With the emission rate at zero
            // none is added either, so the count stays constant.
            ps->main.startLifetime = 1e9f;
            ps->main.startSpeed = MinMaxCurve(1, 5);
            ps->main.gravityModifier = 0.5f;
            ps->emission.rateOverTime = 0;
            ps->colorOverLifetime.enabled = true;
            // The range runs from constant white to a red whose alpha falls from 1 to 0 over the
            // lifetime.
            ps->colorOverLifetime.color = MinMaxGradient(Gradient::Constant(Color::White()),
                                                         Gradient({{Color(1, 0, 0), 0}}, {{1, 0}, {0, 1}}));
            ps->Emit(kParticlesEach);
        }
        engine->Frame(kFrame);
    }
};

void BM_AdvanceFiftyEmittersOneFrame(benchmark::State& state) {
    Scene scene;
    auto& simulation = scene.engine->GetService<ParticleSimulation>();
    for (auto _ : state) simulation.Step();
    // The multiplication starts from the 64-bit iteration count. In plain int the product would
    // overflow from 21,475 iterations on.
    state.SetItemsProcessed(state.iterations() * kEmitters * kParticlesEach);
    state.counters["particles"] = kEmitters * kParticlesEach;
}
BENCHMARK(BM_AdvanceFiftyEmittersOneFrame)->Unit(benchmark::kMicrosecond);

void BM_WholeEngineFrameWithFiftyEmitters(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) scene.engine->Frame(kFrame);
    state.SetItemsProcessed(state.iterations() * kEmitters * kParticlesEach);
}
BENCHMARK(BM_WholeEngineFrameWithFiftyEmitters)->Unit(benchmark::kMicrosecond);

void BM_CollectQuadsOfFiftyEmitters(benchmark::State& state) {
    Scene scene;
    std::vector<ParticleQuad> quads;
    for (auto _ : state) {
        // Clearing stops the list from growing with each iteration but keeps its capacity, so
        // later iterations mostly measure collecting, not allocating.
        quads.clear();
        for (ParticleRenderer* r : scene.renderers) r->CollectQuads(quads);
        benchmark::DoNotOptimize(quads.data());
    }
    state.SetItemsProcessed(state.iterations() * kEmitters * kParticlesEach);
}
BENCHMARK(BM_CollectQuadsOfFiftyEmitters)->Unit(benchmark::kMicrosecond);

}  // namespace
