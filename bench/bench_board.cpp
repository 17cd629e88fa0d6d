// The board's work after each link: one refill of a drawn link (falls, new symbols, the handicap) plus the
// search for the next hint, on a random 6 by 6 board of a level that drops every colour. A second case
// refills the whole board at once.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bench/BoardBenchParts.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Surface.h"
#include "game/battle/board/ColorSquare.h"
#include "game/battle/board/GameEngine.h"
#include "game/battle/board/Grid.h"
#include "game/battle/board/GridSquare.h"
#include "game/battle/board/Line.h"
#include "game/battle/combat/LevelData.h"
#include "game/battle/combat/LevelManager.h"
#include "game/content/GameDataManager.h"
#include "game/content/SpriteReferencesManager.h"
#include "game/player/UserDataManager.h"
#include "game/sequencing/AnimationManager.h"
#include "tests/game/battle/board/SymbolSprites.h"

namespace {

// A battle scene on campaign level 12 with the board, the managers it reads and a sprite registry holding
// every symbol.
struct BoardScene {
    engine::Engine engine;
    Grid* grid = nullptr;

    BoardScene() {
        engine::Log::SetEcho(false);
        engine::Random::Seed(7);
        engine::Object* managers = engine::Object::Create("Managers");
        managers->AddComponent<AnimationManager>();
        managers->AddComponent<GameEngine>();
        managers->AddComponent<UserDataManager>();
        GameData& content = managers->AddComponent<GameDataManager>()->gameData;
        managers->AddComponent<LevelManager>()->levelData = TwelveLevelCampaign(content);
        managers->AddComponent<SpriteReferencesManager>()->spriteReferenceDatas.push_back(SymbolSprites());

        engine::Object* canvas = engine::Object::Create("Canvas");
        canvas->AddComponent<engine::Surface>();
        engine::Object* board = engine::Object::Create("Board", canvas);
        board->transform.SetSizeDelta({600, 480});
        grid = StartedBoard(board);
        grid->SetupRestrictions();
        engine.Frame(1.0 / 60);
    }

    // Drops the falls' animations and action trees between iterations, so they do not pile up; the
    // runner lets go of dead animations in its next frame.
    void Settle() {
        engine::Tweens::KillAll();
        AnimationManager::instance()->RemoveAllPendingActions();
        engine.Frame(1.0 / 60);
    }
};

// The link the player draws: the hint of the previous search, as a valid link joins the board.
void DrawHint(Grid& grid) {
    grid.FindHint();
    LinePtr line = Line::Create();
    for (auto& square : grid._cachedHint) line->AddGridSquareState(square->state);
    grid.ClearHint();
    line->AddToGrid();
}

// Only the refill and the search are timed; setting up the link and clearing up after it are not.
template <class Measured>
void TimeEach(benchmark::State& state, Measured&& measured) {
    using Clock = std::chrono::steady_clock;
    Clock::time_point start = Clock::now();
    measured();
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
}

void BM_RefillAndHint(benchmark::State& state) {
    BoardScene scene;
    Grid& grid = *scene.grid;
    for (auto _ : state) {
        DrawHint(grid);
        TimeEach(state, [&] {
            grid.ClearAndRefill(0.1f);
            grid.FindHint();
        });
        grid.OnEndTurn();
        grid.ClearHint();
        scene.Settle();
    }
}

void BM_WholeBoardRefillAndHint(benchmark::State& state) {
    BoardScene scene;
    Grid& grid = *scene.grid;
    for (auto _ : state) {
        for (auto& square : grid.gridSquares) square->replaceMe = true;
        TimeEach(state, [&] {
            grid.ClearAndRefill(0.1f);
            grid.FindHint();
        });
        grid.ClearHint();
        scene.Settle();
    }
}

}  // namespace

// Google Benchmark reports the mean, median and spread of the repetitions.
BENCHMARK(BM_RefillAndHint)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_WholeBoardRefillAndHint)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);
