// nanolink-campaign: plays the whole campaign in order, headless, as a new player who lets the app's auto
// player fight every battle (lessons and tips included) in the real battle scene. Between battles it takes
// the rewards through the rewards screen, hears the stories out on the map, upgrades every bot it can
// afford and fields its best team. A lost level is played again up to three times; then won levels are
// replayed for parts and experience (at most ten replays for one level) before it is tried again.
//
//   nanolink-campaign [--from N] [--levels N] [--seed N] [--content DIR] [--keep DIR] [--verbose]
//
// --from N starts at level N with the player of the data folder (one kept by an earlier run's --keep:
// copy DIR/after-(N-1).dat to $XDG_DATA_HOME/nanolink/ under the save file's name); --from N --levels N
// plays level N alone. --keep DIR copies the save file to DIR/after-N.dat once level N is played.
//
// Prints one row per level (level, the try that won it, the replays before it, turns, wall left, stars,
// team score), the totals and "N of 105 levels won". Uses the save file of the data folder
// ($XDG_DATA_HOME/nanolink): scripts/campaign gives it a fresh one. Exit status: 0 every level played
// was won, 1 one was not, 2 a usage error.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/io/Files.h"
#include "engine/render/HeadlessDevice.h"
#include "engine/render/Renderer.h"
#include "game/battle/board/GameEngine.h"
#include "game/battle/board/Grid.h"
#include "game/battle/board/MouseManager.h"
#include "game/battle/combat/Enemy.h"
#include "game/battle/combat/GameCharacter.h"
#include "game/battle/combat/Health.h"
#include "game/battle/combat/Hero.h"
#include "game/battle/combat/HeroManager.h"
#include "game/battle/combat/LevelData.h"
#include "game/battle/combat/LevelManager.h"
#include "game/content/CharacterData.h"
#include "game/content/GameDataManager.h"
#include "game/menus/MainMenu.h"
#include "game/player/UserData.h"
#include "game/player/UserDataManager.h"
#include "game/player/UserHeroData.h"
#include "game/player/UserLevelData.h"
#include "game/presentation/Dialog.h"
#include "game/presentation/DialogManager.h"
#include "game/scenes/AutoPlayer.h"
#include "game/scenes/BattleScene.h"
#include "game/scenes/MainScene.h"
#include "game/sequencing/AnimationManager.h"
#include "game/sequencing/OptionalManager.h"
#include "game/sequencing/PendingAction.h"
#include "game/sequencing/ScheduledAction.h"
#include "game/sequencing/Timer.h"
#include "game/tutorials/StoryScript.h"
#include "game/tutorials/TutorialManager.h"
#include "game/tutorials/TutorialStep.h"
// The player's ways through the rewards screen and the map, shared with the menu tests.
#include "tests/game/menus/MapPlay.h"
#include "tests/game/menus/RewardsPlay.h"

#ifndef NANOLINK_CONTENT_DIR
#define NANOLINK_CONTENT_DIR "assets/content"
#endif

namespace {

constexpr int TRIES = 3;
constexpr int MAX_REPLAYS = 10;
// A battle that has not ended after this long (game time) is given up as lost.
constexpr double BATTLE_SECONDS = 60 * 30;

struct Options {
    int from = 1;
    int levels = 105;
    long long seed = 1;
    std::string content = NANOLINK_CONTENT_DIR;
    std::string keep;
    bool verbose = false;
};

struct Battle {
    bool won = false;
    int turns = 0;
    int wallPercent = 0;
};

class Campaign {
public:
    explicit Campaign(engine::Engine& engine) : engine_(engine) {}

    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine_.Frame(1.0 / 60);
    }
    std::function<void(int)> FrameRunner() {
        return [this](int count) { Frames(count); };
    }
    MainMenu* Menu() const { return OptionalManager<MainMenu>(); }
    BattleScene* Scene() const { return engine_.FindObjectOfType<BattleScene>(); }
    UserData& Record() const { return *UserDataManager::instance()->userData; }

    // The battle under way, played by the auto player to its end; then the menus it leads to (the rewards
    // screen taken, or the loss dialog's "Back") until the map shows.
    Battle PlayBattle() {
        Battle result;
        BattleScene* scene = Scene();
        GameEngine* battle = scene ? scene->battle.Get() : nullptr;
        if (!battle) return result;
        const double start = engine_.time();
        while (!battle->gameOver && engine_.time() - start < BATTLE_SECONDS) Frames(1);
        const bool timedOut = !battle->gameOver;
        if (timedOut) {
            engine::Log::Error("the battle did not end in " +
                               std::to_string(static_cast<int>(BATTLE_SECONDS)) +
                               " seconds: " + Situation(*scene));
            battle->OnQuit();
        }
        result.turns = battle->turnsTaken;
        const Health* wall = scene->wall.Get();
        result.wallPercent = wall && wall->maxHealth > 0 ? 100 * wall->currentHealth() / wall->maxHealth : 0;
        // A level ends won, lost (the wall down) or given up (above).
        result.won = wall && wall->currentHealth() > 0 && !timedOut;
        // To the menus: the rewards screen after a win, the loss dialog's first button after a loss.
        MainMenu* menu = Menu();
        for (int i = 0; i < 60 * 60 && menu->currentView.Get() != menu->rewardsView.Get() &&
                        menu->currentView.Get() != menu->mapView.Get();
             ++i) {
            if (!result.won && i % 30 == 29)
                if (Dialog* dialog = OpenDialog(*scene);
                    dialog && !dialog->buttons.empty() && dialog->buttons[0])
                    engine::Pointer::Tap(dialog->buttons[0]->transform().position().xy());
            Frames(1);
        }
        rewards_play::PlayThrough(*menu, FrameRunner());
        map_play::SettleMap(*menu, FrameRunner());
        ReportErrors();
        return result;
    }

    // Where a battle stands, for a report of one that did not end.
    static std::string Situation(const BattleScene& scene) {
        const TutorialManager* lessons = TutorialManager::instance();
        const TutorialStep* step = lessons ? lessons->currentStep.get() : nullptr;
        std::string seen = "wave " + std::to_string(scene.levels ? scene.levels->currentWave : -1) +
                           ", lesson " +
                           (lessons && lessons->tutorial ? lessons->tutorial->id : std::string("none"));
        if (step)
            seen += ", step \"" + step->content.value_or("") + "\" until " +
                    TutorialTriggerName(step->doneTrigger);
        else if (lessons && lessons->tutorial && !lessons->tutorial->tutorialSteps.empty())
            seen += std::string(", next step on ") +
                    TutorialTriggerName(lessons->tutorial->tutorialSteps.front()->trigger);
        const GameEngine* battle = scene.battle.Get();
        // A battle that goes on (turns taken, the game clock) reads apart from one that froze.
        if (battle) seen += ", " + std::to_string(battle->turnsTaken) + " turns taken";
        if (const Timer* clock = Timer::instance())
            seen += ", game clock at " + std::to_string(static_cast<long long>(clock->time)) + " s";
        if (const Health* wall = scene.wall.Get())
            seen +=
                ", wall " + std::to_string(wall->currentHealth()) + " of " + std::to_string(wall->maxHealth);
        seen += std::string(", turn stopped ") + (battle && battle->turnStopped ? "yes" : "no") +
                ", takes links " + (AutoPlayer::TakesLinks(scene) ? "yes" : "no") + ", link " +
                std::to_string(AutoPlayer::PickLink(scene).size());
        if (const AutoPlayer* player = engine::Engine::Current().FindObjectOfType<AutoPlayer>())
            seen +=
                ", links drawn " + std::to_string(player->linksDrawn) + (player->enabled() ? "" : " (off)");
        seen += std::string(", pressed ") + (engine::Pointer::isPressed() ? "yes" : "no");
        if (const MouseManager* mouse = scene.mouse.Get()) {
            const MouseState* state = mouse->currentState;
            seen += std::string(", board ") + (state == &mouse->readyState          ? "ready"
                                               : state == &mouse->drawState         ? "drawing"
                                               : state == &mouse->freeMovementState ? "free movement"
                                               : state == &mouse->bonusDisplayState ? "bonus"
                                               : state == &mouse->menuState         ? "menu"
                                               : state == &mouse->defaultState      ? "default"
                                                                                    : "other");
        }
        if (const MouseManager* mouse = scene.mouse.Get())
            seen += std::string(", line ") + (mouse->drawState.currentLine ? "held" : "none") +
                    (mouse->drawState.waitingForLinkClear ? ", waiting for the clear" : "");
        if (const Grid* grid = scene.grid.Get()) seen += ", " + std::to_string(grid->lines.size()) + " links";
        if (const Timer* clock = Timer::instance())
            seen += std::string(", clock ") + (clock->paused ? "paused" : "running");
        if (battle)
            seen +=
                std::string(", turn timer ") +
                (battle->timerAction ? "due in " + std::to_string(battle->timerAction->GetTimeUntil()) + " s"
                                     : std::string("none")) +
                (battle->timeDone ? ", time done" : "");
        if (const HeroManager* team = scene.team.Get())
            for (const auto& member : team->heroes)
                if (const Hero* hero = member.Get())
                    seen += ", hero " + hero->gameCharacter->characterData->name;
        if (const LevelManager* levels = scene.levels.Get())
            for (const auto& live : levels->liveEnemies)
                if (const Enemy* enemy = live.Get())
                    seen += ", " + enemy->gameCharacter->characterData->name + " " +
                            std::to_string(enemy->GetComponent<Health>()->currentHealth()) + " hp" +
                            (enemy->destroyed ? " destroyed" : "");
        if (const AnimationManager* actions = AnimationManager::instance()) {
            seen += std::string(", actions") + (actions->paused ? " (paused)" : "") + ":";
            std::function<void(const PendingAction&, int)> dump = [&](const PendingAction& node, int depth) {
                if (depth > 12) return;
                seen +=
                    " [" + std::to_string(depth) + (node.started ? "s" : "") + (node.blocking ? "B" : "") +
                    (node.tween ? "T" + std::to_string(node.GetTimeLeft()) : "") + (node.action ? "A" : "");
                for (const auto& child : node.childActions)
                    if (child) dump(*child, depth + 1);
                seen += "]";
            };
            for (const auto& root : actions->rootPendingActions)
                if (root) dump(*root, 0);
        }
        return seen;
    }

    // The errors logged since the last report go to standard error; the log is emptied.
    static void ReportErrors() {
        for (const engine::LogLine& line : engine::Log::Captured())
            if (line.level == engine::LogLevel::Error) std::fprintf(stderr, "error: %s\n", line.text.c_str());
        engine::Log::ClearCaptured();
    }

    // The topmost open dialog of the battle's dialog layer, or none.
    static Dialog* OpenDialog(const BattleScene& scene) {
        engine::Object* dialogs = scene.dialogs ? scene.dialogs->dialogsParent.Get() : nullptr;
        for (int i = dialogs ? dialogs->childCount() - 1 : -1; i >= 0; --i)
            if (auto* dialog = dialogs->GetChild(i)->GetComponent<Dialog>();
                dialog && dialog->gameObject()->activeSelf())
                return dialog;
        return nullptr;
    }

    // Between battles: every bot levelled up while the parts and coins allow, and the best team fielded
    // as the first; its score.
    int Prepare() {
        UserData& record = Record();
        bool again = true;
        while (again) {
            again = false;
            for (const auto& hero : record.heroes)
                if (hero && hero->CanLevelUp(record, true)) {
                    hero->SpendLootAndLevelUp(record);
                    again = true;
                }
        }
        const int score = record.SetBestTeam();
        UserDataManager::instance()->SaveUser(false, true);
        return score;
    }

    // The level started from the map as a player starts it (its node, the preview's play, the first team);
    // straight from the menus when the map shows no way to it.
    void Start(LevelData* level) {
        MainMenu* menu = Menu();
        // A menu lesson left running is left unanswered: the battle does not carry it.
        if (TutorialManager* lessons = TutorialManager::instance();
            lessons && lessons->tutorial && !dynamic_cast<const StoryScript*>(lessons->tutorial))
            lessons->StopTutorial();
        if (!map_play::PlayNextLevel(*menu, FrameRunner(), level)) menu->StartGame(level, 0, 0);
        for (int i = 0; i < 600 && !InBattle(); ++i) Frames(1);
    }
    bool InBattle() const {
        const BattleScene* scene = Scene();
        const GameEngine* battle = scene ? scene->battle.Get() : nullptr;
        return battle && !battle->gameOver && scene->levels && scene->levels->levelData;
    }

    // A copy of the save file as it stands, at `path`.
    static void Keep(const std::string& path) {
        UserDataManager& saves = *UserDataManager::instance();
        saves.SaveUser(false, true);
        engine::Files::WriteAll(path, engine::Files::ReadAll(saves.SaveFilePath()));
    }

    int StarsOf(const LevelData& level) const {
        const auto done = Record().GetCompletedLevel(level.name);
        return done ? static_cast<int>(done->starIndices.size()) : 0;
    }

private:
    engine::Engine& engine_;
};

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool more = i + 1 < argc;
        if (arg == "--from" && more) {
            o.from = std::atoi(argv[++i]);
            if (o.from < 1) return false;
        } else if (arg == "--levels" && more) {
            o.levels = std::atoi(argv[++i]);
            if (o.levels < 1) return false;
        } else if (arg == "--seed" && more) {
            o.seed = std::atoll(argv[++i]);
        } else if (arg == "--content" && more) {
            o.content = argv[++i];
        } else if (arg == "--keep" && more) {
            o.keep = argv[++i];
        } else if (arg == "--verbose") {
            o.verbose = true;
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) {
        std::fprintf(
            stderr,
            "usage: nanolink-campaign [--from N] [--levels N] [--seed N] [--content DIR] [--keep DIR] "
            "[--verbose]\n");
        return 2;
    }
    const auto started = std::chrono::steady_clock::now();
    engine::Log::SetEcho(options.verbose);
    engine::Random::Seed(static_cast<uint64_t>(options.seed));
    engine::Engine engine;
    auto& renderer = engine.GetService<engine::Renderer>();
    renderer.SetDevice(engine::HeadlessDevice::Create(1152, 2048));
    // Laid out, never drawn: no one looks.
    renderer.drawing = false;
    MainScene::Opening opening;
    opening.contentFolder = options.content;
    opening.autoplay = true;
    // The first level played (a new player meets the first campaign level at once).
    opening.level = std::to_string(options.from);
    MainScene::Register(opening);
    engine.LoadSceneAsync(MainScene::STARTUP_SCENE);
    Campaign campaign(engine);
    for (int i = 0; i < 600 && !campaign.InBattle(); ++i) campaign.Frames(1);

    const GameData& data = OptionalManager<GameDataManager>()->gameData;
    const int total = data.CountCampaignLevels();
    std::printf("%-6s %-14s %4s %8s %6s %5s %5s %5s\n", "level", "name", "try", "replays", "turns", "wall",
                "stars", "team");
    int won = 0, tries = 0, replays = 0, turns = 0, stars = 0;
    bool stuck = false;
    int played = 0;
    for (int number = options.from; number <= std::min(total, options.levels) && !stuck; ++number) {
        ++played;
        LevelData* level = data.GetLevelDataForLevelIndex(number - 1);
        int levelTries = 0, levelReplays = 0, team = 0;
        Battle result;
        while (!result.won) {
            // The first level is under way already, started by the opening.
            if (!(number == options.from && levelTries == 0)) {
                team = campaign.Prepare();
                campaign.Start(level);
            }
            result = campaign.PlayBattle();
            ++levelTries;
            if (result.won || levelTries % TRIES != 0) continue;
            if (levelReplays >= MAX_REPLAYS || number == 1) {
                stuck = true;
                break;
            }
            // Won levels again for parts and experience, the latest first, before the next tries.
            for (int replay = 0; replay < MAX_REPLAYS / 2 && levelReplays < MAX_REPLAYS;
                 ++replay, ++levelReplays) {
                campaign.Prepare();
                campaign.Start(data.GetLevelDataForLevelIndex(number - 2 - replay % std::min(3, number - 1)));
                campaign.PlayBattle();
            }
        }
        tries += levelTries;
        replays += levelReplays;
        if (result.won) {
            ++won;
            turns += result.turns;
            stars += campaign.StarsOf(*level);
            std::printf("%-6d %-14s %4d %8d %6d %4d%% %5d %5d\n", number, level->name.c_str(), levelTries,
                        levelReplays, result.turns, result.wallPercent, campaign.StarsOf(*level), team);
        } else {
            std::printf("%-6d %-14s lost %d tries after %d replays\n", number, level->name.c_str(),
                        levelTries, levelReplays);
        }
        std::fflush(stdout);
        if (!options.keep.empty()) campaign.Keep(options.keep + "/after-" + std::to_string(number) + ".dat");
    }
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started).count();
    std::printf("totals: %d tries, %d replays, %d turns, %d stars, player level %d, %lld s\n", tries, replays,
                turns, stars, campaign.Record().level(), static_cast<long long>(seconds));
    std::printf("%d of %d levels won\n", won, options.from == 1 ? total : played);
    return won == played ? 0 : 1;
}
