// One battle frame in the middle of a turn, headless at the design size: a full 6 by 6 board, five heroes,
// three enemies, the turn timer running with its bar following it, and the symbols of recent links in
// flight to the heroes (a new link every 12 frames keeps about four links' symbols in the air). Only the
// frame is timed; handing over the links is not. Nothing is drawn.
#include <benchmark/benchmark.h>

#include <chrono>
#include <deque>
#include <string>

#include "bench/BoardBenchParts.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Surface.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/abilities/AbilityUser.h"
#include "game/battle/board/BonusDisplayManager.h"
#include "game/battle/board/ColorSquare.h"
#include "game/battle/board/GameEngine.h"
#include "game/battle/board/Grid.h"
#include "game/battle/board/GridSquare.h"
#include "game/battle/board/Line.h"
#include "game/battle/board/MouseManager.h"
#include "game/battle/combat/Enemy.h"
#include "game/battle/combat/GameCharacter.h"
#include "game/battle/combat/Health.h"
#include "game/battle/combat/Hero.h"
#include "game/battle/combat/HeroManager.h"
#include "game/battle/combat/LevelData.h"
#include "game/battle/combat/LevelManager.h"
#include "game/content/CharacterData.h"
#include "game/content/CharacterTemplateData.h"
#include "game/content/GameDataManager.h"
#include "game/content/SpriteReferencesManager.h"
#include "game/player/UserDataManager.h"
#include "game/presentation/CustomScaler.h"
#include "game/presentation/EffectsManager.h"
#include "game/presentation/FlyingIconManager.h"
#include "game/presentation/ParticleTemplates.h"
#include "game/sequencing/AnimationManager.h"
#include "game/sequencing/Timer.h"
#include "game/tutorials/TutorialManager.h"
#include "tests/game/battle/board/SymbolSprites.h"

namespace {

// Times single engine frames of a running battle that is kept busy with new links. The scene's
// constructor builds managers, canvas, board, team and enemies, and runs a frame on either side of
// starting the turn, so that measuring begins on a scene already in motion. The benchmark loop
// then alternates between handing a link to the battle and clocking one frame. After the loop it
// looks at the flying layer and the timer bar, to show that the intended load was really present.
constexpr double kFrame = 1.0 / 60;
// Hero i takes colour kTeam[i] and the links cycle through the same table, so each link has a hero
// of its colour. The hero loop and the modulo in HandOverLink both rely on there being five
// entries.
constexpr ColorEnum kTeam[] = {ColorEnum::Ltblue, ColorEnum::Green, ColorEnum::Dkblue, ColorEnum::Red,
                               ColorEnum::Purple};

// Both anchors sit at the parent's centre, so the size delta is the object's full size and `at` is
// an offset from that centre, whatever size the parent has.
engine::Object* Rect(engine::Object* parent, const std::string& name, engine::Vec2 size, engine::Vec2 at) {
    engine::Object* object = engine::Object::Create(name, parent);
    object->transform.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    object->transform.SetSizeDelta(size);
    object->transform.SetAnchoredPosition(at);
    return object;
}

struct BattleScene {
    engine::Engine engine;
    GameEngine* battle = nullptr;
    Grid* grid = nullptr;
    MouseManager* mouse = nullptr;
    // One set of stats serves all the characters, which keep pointers to it, so it has to live as
    // long as the scene.
    CharacterTemplateData stats{.name = "bench", .healthFactor = 1, .damageFactor = 1, .cooldown = 3};
    // A deque, because emplace_back leaves references to its existing elements valid. The
    // GameCharacters hold pointers into it while more are still being added; a growing vector
    // could move the records away from under them.
    std::deque<CharacterData> characters;

    BattleScene() {
        engine::Log::SetEcho(false);
        // A fixed seed starts each newly built scene from the same random sequence, which keeps
        // repetitions comparable.
        engine::Random::Seed(7);
        engine.GetService<engine::UiSystem>().SetScreenSize(
            {CustomScaler::DESIGN_WIDTH, CustomScaler::DESIGN_HEIGHT});
        engine::Object* managers = engine::Object::Create("Managers");
        managers->AddComponent<AnimationManager>();
        managers->AddComponent<Timer>();
        managers->AddComponent<TutorialManager>();
        battle = managers->AddComponent<GameEngine>();
        battle->supressHints = true;
        managers->AddComponent<UserDataManager>();
        GameData& content = managers->AddComponent<GameDataManager>()->gameData;
        LevelManager* levels = managers->AddComponent<LevelManager>();
        levels->levelData = TwelveLevelCampaign(content);
        levels->levelData->numWaves = 3;
        levels->currentWave = 0;
        managers->AddComponent<SpriteReferencesManager>()->spriteReferenceDatas.push_back(SymbolSprites());
        ParticleTemplates::AssignTo(*battle);
        managers->AddComponent<EffectsManager>();

        engine::Object* canvas = engine::Object::Create("Canvas");
        canvas->AddComponent<engine::Surface>();
        auto* flying = managers->AddComponent<FlyingIconManager>();
        // The symbols in flight are counted among this layer's direct children when the benchmark
        // ends.
        flying->flyingIconsParent =
            Rect(canvas, "Flying", {CustomScaler::DESIGN_WIDTH, CustomScaler::DESIGN_HEIGHT}, {0, 0});
        // The ColorSquare sits on the root of what the template builds, and the final count
        // recognises a flying symbol by that component. Both images are children of the root.
        battle->colorSquarePrefab = engine::Template("ColorSquare", [](engine::Object& root) {
            auto* visual = root.AddComponent<ColorSquare>();
            visual->bgImage = engine::Object::Create("Symbol", &root)->AddComponent<engine::Image>();
            visual->colorImage = engine::Object::Create("Lit", &root)->AddComponent<engine::Image>();
        });
        battle->timerBarFill = Rect(canvas, "TimerBar", {1000, 30}, {0, 300})->AddComponent<engine::Image>();

        engine::Object* board = Rect(canvas, "Board", {1100, 1100}, {0, -300});
        grid = StartedBoard(board);

        engine::Object* teamObject = Rect(canvas, "Team", {1100, 200}, {0, 450});
        HeroManager* team = teamObject->AddComponent<HeroManager>();
        Health* wall = teamObject->AddComponent<Health>();
        wall->maxHealth = 1000;
        wall->repairLabel = Rect(teamObject, "Repair", {100, 40}, {450, 80})->AddComponent<engine::Text>();
        // Emptied first, so that the list holds exactly the five heroes added below.
        team->heroes.clear();
        for (int i = 0; i < 5; ++i) {
            // The offsets are -440, -220, 0, 220 and 440. With a width of 200 this leaves 20
            // between neighbours and fits the 1100 wide row.
            engine::Object* object = Rect(teamObject, "Hero", {200, 200}, {-440 + 220.0f * i, 0});
            auto* character = object->AddComponent<GameCharacter>();
            character->characterData = &Character(kTeam[i]);
            character->colorImage = Rect(object, "Badge", {40, 40}, {0, 80})->AddComponent<engine::Image>();
            object->AddComponent<AbilityUser>();
            auto* hero = object->AddComponent<Hero>();
            hero->gameCharacter = character;
            team->heroes.push_back(hero);
        }
        engine::Object* enemies = Rect(canvas, "Enemies", {1100, 300}, {0, 750});
        for (int i = 0; i < 3; ++i) {
            engine::Object* object = Rect(enemies, "Enemy", {250, 250}, {-350 + 350.0f * i, 0});
            object->AddComponent<GameCharacter>()->characterData = &Character(ColorEnum::Red);
            object->AddComponent<AbilityUser>();
            auto* enemy = object->AddComponent<Enemy>();
            // The enemies are made by hand here, so they are entered in both of the level
            // manager's lists.
            levels->enemies.push_back(enemy);
            levels->liveEnemies.push_back(enemy);
        }
        mouse = managers->AddComponent<MouseManager>();
        // Gives the new components a frame to start up before the turn begins.
        engine.Frame(kFrame);

        // The turn is under way: the timer runs (far from its end) and the finger is drawing.
        battle->StartTurn();
        // Added after StartTurn, because it extends the timer of the turn just begun. A turn that
        // ran out during a long measurement would change the load being measured.
        battle->timerAction->AddTime(1e6);
        mouse->ChangeState(&mouse->drawState, true);
        engine.Frame(kFrame);
    }

    // Adds a record and returns a reference that stays valid as more are added. The name uses the
    // size after the insertion, so the heroes get bench_1 to bench_5 and the enemies bench_6 to
    // bench_8.
    CharacterData& Character(ColorEnum color) {
        CharacterData& bot = characters.emplace_back();
        bot.name = "bench_" + std::to_string(characters.size());
        bot.color = color;
        bot.templateData = bot.eTemplateData = &stats;
        return bot;
    }

    // A 4-match link of a hero's colour along the bottom row, handed over as the link drawing does.
    void HandOverLink(int index) {
        // Links 0 to 4 go through the team in order and link 5 is Ltblue again. The index must not
        // be negative, as the remainder would then fall outside the table.
        const ColorEnum color = kTeam[index % 5];
        LinePtr line = Line::Create();
        for (int col = 0; col < 4; ++col) {
            GridSquare* square = grid->GetGridSquare(col, 0);
            // Recoloured before its state joins the line, so the four squares match whatever the
            // board held there.
            square->ChangeColor(color);
            line->AddGridSquareState(square->state);
        }
        // The turn's links are released at once: only the symbols' flights matter here.
        battle->OnAddLine(line);
    }
};

void BM_BattleFrame(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    // Built inside the function, so each run starts with a fresh battle and no symbols left over
    // from the run before.
    BattleScene scene;
    int frame = 0;
    int links = 0;
    for (auto _ : state) {
        // Links come before frames 0, 12, 24 and so on, so the first timed frame already has one.
        // Each hero's colour returns every 60 frames.
        if (frame++ % 12 == 0) scene.HandOverLink(links++);
        const Clock::time_point start = Clock::now();
        scene.engine.Frame(kFrame);
        // With UseManualTime the benchmark counts only what is set here, so each iteration has to
        // report its own frame.
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    // A snapshot after the last frame, not an average; it varies with where in the 12-frame cycle
    // the run stops.
    int inFlight = 0;
    engine::Object* layer = FlyingIconManager::instance()->flyingIconsParent.Get();
    for (int i = 0; i < layer->childCount(); ++i)
        if (layer->GetChild(i)->GetComponent<ColorSquare>()) ++inFlight;
    state.counters["symbols_in_flight"] = inFlight;
    // An inactive bar means the frames lacked part of the intended work, so the run is reported as
    // an error instead of a time.
    if (!scene.battle->timerBarFill->gameObject()->activeSelf()) state.SkipWithError("the timer bar stopped");
}

}  // namespace

BENCHMARK(BM_BattleFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
