// The progress simulator's Simulate10x100 on the shipped content: ten runs of the whole campaign after
// the tutorial, averaged and written to a temporary folder. It should take well under a second.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/scenes/SimulatorScene.h"
#include "game/tools/simulators/ProgressSimulator.h"

namespace {

void BM_ProgressSimulate10x100(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Random::Seed(1);
    engine::Engine engine;
    SimulatorScene scene;
    // The content lies beside this source file's folder, so the benchmark runs from any folder.
    std::string here = __FILE__;
    std::string root = here.substr(0, here.rfind("/bench/"));
    if (!scene.LoadContent(root + "/assets/content")) {
        state.SkipWithError("the shipped content does not load");
        return;
    }
    std::filesystem::path out = std::filesystem::temp_directory_path() / "nanolink-bench-simulation";
    scene.SetOutputFolder(out.string());

    for (auto _ : state) {
        scene.progress->Simulate10x100();
        engine::Log::ClearCaptured();
    }
    std::filesystem::remove_all(out);
}
BENCHMARK(BM_ProgressSimulate10x100)->Unit(benchmark::kMillisecond);

}  // namespace
