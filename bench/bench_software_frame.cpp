// Real frames of the shipped game drawn by SDL's software renderer through the headless device at
// 576 by 1024, the window's default size: the CPU time of a whole frame (logic, layout and drawing) on
// three screens.
//
// BM_SoftwareFrame/quick:Q/screen:0 is the map of a player of five levels, screen:1 a battle in progress on
// level 7 (played by the auto player: symbols in flight, bars, particles), screen:2 the rewards screen
// after that battle is won. quick:1 draws the way the game does; quick:0 the plain way, every picture
// stretched from its texture and every frame drawn in full (the comparison), timed first on each screen.
//
// BM_BareFrame is what a frame costs with nothing drawn in it, cleared and shown: headless (window:0) and
// in an SDL window drawn by SDL's software renderer (window:1, where DISPLAY names a display, such as
// an Xvfb of its own).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "bench/MenuBenchScene.h"
#include "game/battle/board/GameEngine.h"
#include "game/menus/RewardsView.h"

namespace {

using menu_bench::kFrame;
using menu_bench::MenuScene;

enum Screen { kMap, kBattle, kRewards };

// The campaign level of the battle.
constexpr int kLevel = 7;

const char* const kLabels[] = {"map, five levels", "battle, level 7", "rewards, level 7 won"};

// The game on the screen a run asks for. One engine at a time: the map's first, then the battle's,
// which is played on to its rewards screen. Each screen is timed both ways on the same engine.
struct Game {
    std::unique_ptr<MenuScene> scene;
    Screen screen = kMap;
    bool open = false;
};

Game& TheGame() {
    static Game game;
    return game;
}

// Frames undrawn until the screen is up; false when it does not come.
bool OpenScreen(Screen screen) {
    Game& game = TheGame();
    if (game.scene && game.screen == screen) return game.open;
    // The rewards come after the battle.
    if (screen == kRewards && (!game.scene || game.screen != kBattle) && !OpenScreen(kBattle)) return false;
    if (screen != kRewards || !game.scene) {
        game.scene.reset();
        game.scene = std::make_unique<MenuScene>();
    }
    MenuScene& scene = *game.scene;
    game.screen = screen;
    engine::Renderer::Current().drawing = false;
    if (screen == kMap) {
        scene.SavePlayer(5);
        scene.Start();
        return game.open = scene.MapSettled();
    }
    if (screen == kBattle) {
        scene.opening.level = std::to_string(kLevel);
        scene.opening.autoplay = true;
        scene.Start();
        // Four seconds into the battle: the waves are out and the auto player is linking.
        scene.engine.RunFrames(240, kFrame);
        return game.open = GameEngine::hasInstance() && !GameEngine::instance()->gameOver;
    }
    // The battle is won where it stands: its last wave would take minutes more.
    if (GameEngine::hasInstance()) GameEngine::instance()->OnWin();
    for (int i = 0; i < 60 * 60 && !scene.OnView(scene.Menu().rewardsView); ++i) scene.engine.Frame(kFrame);
    // The star rows fill in and the crate belt runs: ten seconds in, the screen is what a player looks
    // at while picking crates.
    scene.engine.RunFrames(600, kFrame);
    return game.open = scene.OnView(scene.Menu().rewardsView);
}

void BM_SoftwareFrame(benchmark::State& state) {
    const auto screen = static_cast<Screen>(state.range(1));
    if (!OpenScreen(screen)) {
        state.SkipWithError("the screen did not open");
        return;
    }
    MenuScene& scene = *TheGame().scene;
    engine::Renderer& renderer = engine::Renderer::Current();
    renderer.drawing = true;
    renderer.SetQuickDrawing(state.range(0) != 0);
    // The pictures the screen shows are made and uploaded before the timing starts.
    scene.engine.RunFrames(2, kFrame);
    const long repeated = renderer.repeatedFrames();
    for (auto _ : state) scene.engine.Frame(kFrame);
    state.counters["drawCalls"] = renderer.drawCalls();
    // Frames left as they showed, the last one's draw calls.
    state.counters["repeated"] = static_cast<double>(renderer.repeatedFrames() - repeated);
    state.SetLabel(kLabels[screen]);
}

BENCHMARK(BM_SoftwareFrame)
    ->ArgNames({"quick", "screen"})
    ->ArgsProduct({{0, 1}, {kMap, kBattle, kRewards}})
    ->MeasureProcessCPUTime()
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);

void BM_BareFrame(benchmark::State& state) {
    const bool window = state.range(0) != 0;
    const char* display = std::getenv("DISPLAY");
    if (window && !(display && *display)) {
        state.SkipWithError("no display");
        return;
    }
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_Window* sdlWindow = nullptr;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    if (window) {
        sdlWindow = SDL_CreateWindow("bare", 0, 0, 576, 1024, 0);
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer = sdlWindow ? SDL_CreateRenderer(sdlWindow, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    } else {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 576, 1024, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    }
    if (!renderer) {
        state.SkipWithError(SDL_GetError());
    } else {
        for (auto _ : state) {
            SDL_SetRenderDrawColor(renderer, 16, 20, 36, 255);
            SDL_RenderClear(renderer);
            SDL_RenderPresent(renderer);
            SDL_PumpEvents();
        }
        SDL_DestroyRenderer(renderer);
    }
    if (sdlWindow) SDL_DestroyWindow(sdlWindow);
    if (surface) SDL_FreeSurface(surface);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    state.SetLabel(window ? "576x1024 window, software renderer" : "576x1024 headless");
}

BENCHMARK(BM_BareFrame)
    ->ArgName("window")
    ->DenseRange(0, 1)
    ->MeasureProcessCPUTime()
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);

}  // namespace
