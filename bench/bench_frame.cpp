// One frame of a busy scene: 5,000 live objects whose components update, and 10,000 running tweens.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace {

// A small behaviour: turns a little every frame.
class Spinner : public engine::Component {
protected:
    void Update() override { angle += 0.5f; }

public:
    float angle = 0;
};

void BM_Frame(benchmark::State& state) {
    using namespace engine;
    Log::SetEcho(false);
    Engine engine;
    constexpr int kObjects = 5000;
    constexpr int kTweens = 10000;
    std::vector<Object*> objects;
    for (int i = 0; i < kObjects; ++i) {
        Object* o = Object::Create("spinner");
        o->AddComponent<Spinner>();
        objects.push_back(o);
    }
    float sink = 0;
    for (int i = 0; i < kTweens; ++i) {
        Transform& t = objects[i % kObjects]->transform;
        float seconds = 0.5f + static_cast<float>(i % 7) * 0.1f;
        // Endless ping-pongs keep all of them running however many frames are measured.
        switch (i % 3) {
            case 0:
                Tweens::Scale(t, {1.5f, 1.5f, 1}, seconds)->SetLoops(-1, LoopType::Yoyo);
                break;
            case 1:
                Tweens::Move(t, {100, 50, 0}, seconds)->SetLoops(-1, LoopType::Yoyo);
                break;
            case 2:
                Tweens::Float(0, 1, seconds, [&sink](float v) { sink += v; })->SetLoops(-1, LoopType::Yoyo);
                break;
        }
    }
    engine.Frame(1.0 / 60);  // start-up of components and tweens
    for (auto _ : state) engine.Frame(1.0 / 60);
    if (Tweens::ActiveCount() != kTweens) state.SkipWithError("tweens stopped running");
    state.counters["tweens"] = Tweens::ActiveCount();
    state.counters["components"] = engine.liveComponentCount();
    benchmark::DoNotOptimize(sink);
}

}  // namespace

BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);
