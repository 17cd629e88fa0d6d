// The game's menus headless on the shipped content, as the app runs them (the start-up screen, then the
// main scene), on a data folder of the benchmark's own at half the design size.
//
// BM_MapFrame: one frame of the body map with its level nodes, for a player of five levels; drawing is
// excluded. BM_ScriptedRun: a new player's road as far as the game has it: the intro, the body picker,
// then twice the map's next level played by the auto player, its rewards screen and back to the map. It
// draws every fifth frame (drawing each would take minutes), which paints every picture the road shows.
// Its counter peak_MB is the process's peak resident memory (VmHWM) at the end.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>

#include "bench/MenuBenchScene.h"
#include "game/battle/board/GameEngine.h"
#include "game/menus/LevelEntry.h"
#include "game/menus/OrganEntry.h"
#include "game/menus/PickBodyEntry.h"
#include "game/menus/PickBodyView.h"
#include "game/presentation/PresentationTemplates.h"
#include "game/tutorials/TutorialManager.h"
#include "tests/game/menus/MapPlay.h"
#include "tests/game/menus/OnboardingPlay.h"
#include "tests/game/menus/RewardsPlay.h"

namespace {

using menu_bench::kFrame;
using menu_bench::MenuScene;

void BM_MapFrame(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    MenuScene scene;
    scene.SavePlayer(5);
    scene.Start();
    if (!scene.MapSettled()) {
        state.SkipWithError("the map did not open");
        return;
    }
    int nodes = 0;
    for (OrganEntry* organ : scene.Menu().mapView->organEntries())
        for (int slot = 0; slot < organ->slotCount(); ++slot)
            if (LevelEntry* entry = organ->EntryAt(slot); entry && entry->gameObject()->activeInHierarchy())
                ++nodes;
    engine::Renderer::Current().drawing = false;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        scene.engine.Frame(kFrame);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    state.counters["nodes"] = nodes;
}

BENCHMARK(BM_MapFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Frames until the level has ended and the menus hold the game again, at most `seconds` of game time.
bool PlayUntilTheMenus(MenuScene& scene, double seconds) {
    for (int i = 0; i < seconds * 60; ++i) {
        scene.Frames(1);
        const GameEngine* battle = GameEngine::instance();
        if (battle && battle->gameOver && !scene.OnView(scene.Menu().gameView)) return true;
    }
    return false;
}

void BM_ScriptedRun(benchmark::State& state) {
    for (auto _ : state) {
        MenuScene scene;
        scene.opening.autoplay = true;
        scene.Start();
        scene.Frames(static_cast<int>((PresentationTemplates::INTRO_LENGTH + 1) * 60));
        if (!scene.OnView(scene.Menu().pickBodyView)) {
            state.SkipWithError("no body picker after the intro");
            return;
        }
        PickBodyEntry* card = scene.Menu().pickBodyView->CurrentEntry();
        if (!card) {
            state.SkipWithError("no body on the picker's page");
            return;
        }
        if (!onboarding_play::Follow(scene.Menu(), *card, [&scene](int frames) {
                 scene.Frames(frames);
             }).empty()) {
            state.SkipWithError("the doctor's greeting did not lead to the map");
            return;
        }
        // The lessons of the two levels wait for their own links and taps, which the auto player does
        // not know.
        for (int lesson : {1, 2}) TutorialManager::instance()->tutorialsByLevelNum.erase(lesson);
        for (int level = 0; level < 2; ++level) {
            if (!scene.MapSettled() ||
                !map_play::PlayNextLevel(scene.Menu(), [&scene](int frames) { scene.Frames(frames); })) {
                state.SkipWithError("the map did not start the next level");
                return;
            }
            if (!PlayUntilTheMenus(scene, 600)) {
                state.SkipWithError("the level did not end");
                return;
            }
            scene.Frames(120);
            rewards_play::PlayThrough(scene.Menu(), [&scene](int frames) { scene.Frames(frames); });
        }
        if (!scene.MapSettled()) {
            state.SkipWithError("no map after the second level");
            return;
        }
        state.counters["levels_won"] =
            static_cast<double>(UserDataManager::instance()->userData->levelsCompleted.size());
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux counts the peak in kilobytes.
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

BENCHMARK(BM_ScriptedRun)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
