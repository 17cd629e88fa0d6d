// The game's main scene on the shipped content, headless on real frames at half the design size: the
// scene as the app builds it (opened without the start-up screen), a level started through the main
// menu, a finger that drags the hint's links, and the way on through the menus' buttons.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/io/Files.h"
#include "engine/render/HeadlessDevice.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "game/abilities/Ability.h"
#include "game/abilities/AbilityTip.h"
#include "game/abilities/AbilityUser.h"
#include "game/battle/board/ColorEnumHelper.h"
#include "game/battle/board/GameEngine.h"
#include "game/battle/board/Grid.h"
#include "game/battle/board/GridSquare.h"
#include "game/battle/board/MouseManager.h"
#include "game/battle/combat/GameCharacter.h"
#include "game/battle/combat/Health.h"
#include "game/battle/combat/Hero.h"
#include "game/battle/combat/HeroManager.h"
#include "game/battle/combat/LevelData.h"
#include "game/battle/combat/LevelManager.h"
#include "game/content/CharacterData.h"
#include "game/content/GameDataManager.h"
#include "game/menus/MainMenu.h"
#include "game/player/LogError.h"
#include "game/player/UserData.h"
#include "game/player/UserDataManager.h"
#include "game/presentation/Dialog.h"
#include "game/presentation/DialogManager.h"
#include "game/presentation/EffectsManager.h"
#include "game/presentation/FlyingIconManager.h"
#include "game/presentation/MovieManager.h"
#include "game/presentation/PauseDialog.h"
#include "game/scenes/AutoPlayer.h"
#include "game/scenes/BattleScene.h"
#include "game/scenes/MainScene.h"
#include "game/sequencing/AnimationManager.h"
#include "game/sequencing/Timer.h"
#include "game/tutorials/TutorialManager.h"
#include "tests/game/menus/MapPlay.h"
#include "tests/game/menus/RewardsPlay.h"
#include "tests/game/tutorials/MenuTutorialsSeen.h"
#include "tests/support/EngineTest.h"

class BattleSceneFixture : public testing_support::EngineTest {
protected:
    // Half the design size: every point of the design is half as many pixels.
    static constexpr int WIDTH = 576;
    static constexpr int HEIGHT = 1024;

    BattleSceneFixture() : BattleSceneFixture(ThroughStartUpScreen{}) {
        MainScene::Opening opening;
        opening.contentFolder = ContentFolder();
        menu = MainScene::BuildMain(opening);
        scene = engine().FindObjectOfType<BattleScene>();
        // The main menu's start-up: the managers, the content, the save record, the first view.
        Frames(1);
        // The battles are tested here, not the menu lessons.
        if (UserDataManager* users = UserDataManager::instance()) MarkMenuTutorialsSeen(*users->userData);
    }
    // A fresh data folder and nothing opened yet: StartTheGame opens the game as the app does.
    struct ThroughStartUpScreen {};
    explicit BattleSceneFixture(ThroughStartUpScreen) {
        ForgetTheLastEngine();
        engine::Files::Delete(engine::Files::PersistentDataPath() + "/user.dat");
        engine::Renderer::Current().SetDevice(engine::HeadlessDevice::Create(WIDTH, HEIGHT));
    }
    // The state classes keep for their live objects, of an engine that is gone.
    static void ForgetTheLastEngine() {
        EffectsManager::glowParticles.clear();
        EffectsManager::jitters.clear();
        EffectsManager::currentPulse.Reset();
        FlyingIconManager::trackedObjects.clear();
        FlyingIconManager::keptErrorTexts.clear();
        PauseDialog::currentDialog.Reset();
        PauseDialog::pausedTweens.clear();
        LogError::loggedErrors = 0;
    }
    // The app's opening on the shipped content, up to its first frame: the start-up screen.
    void OpenTheStartUpScreen() {
        MainScene::Opening opening;
        opening.contentFolder = ContentFolder();
        MainScene::Register(opening);
        engine().LoadSceneAsync(MainScene::STARTUP_SCENE);
        Frames(1);
    }
    // The start-up screen on the data folder as it stands, then the main scene it loads: the menus'
    // first view is up on return.
    void StartTheGame() {
        OpenTheStartUpScreen();
        Frames(1);
        menu = MainMenu::instance();
        scene = engine().FindObjectOfType<BattleScene>();
    }
    // The first level played as a plain battle: its lesson has tests of its own.
    void PlayTheFirstLevelWithoutItsLesson() { TutorialManager::instance()->tutorialsByLevelNum.erase(1); }
    // The player quits: every object of the game goes with its engine. Then the game starts again.
    void QuitAndStartAgain() {
        RestartEngine();
        ForgetTheLastEngine();
        engine::Renderer::Current().SetDevice(engine::HeadlessDevice::Create(WIDTH, HEIGHT));
        StartTheGame();
    }
    // The scene is whole: no part is missing a manager, a picture or a template.
    void TearDown() override {
        for (const engine::LogLine& line : engine::Log::Captured())
            EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
        EXPECT_EQ(LogError::loggedErrors, 0);
    }
    ~BattleSceneFixture() override {
        engine::SortingLayers::Declare({});
        Grid::rows = Grid::cols = 6;
    }

    // Starts a level (by name or number; the save record's next one when none is named) as the menus do,
    // past a new player's intro.
    bool Open(const std::string& level = "") {
        LevelData* found = level.empty() ? MainScene::NextCampaignLevel() : MainScene::FindLevel(level);
        if (!found) return false;
        if (MovieManager* movies = MovieManager::instance()) movies->StopIntroMovie();
        menu->StartGame(found, 0, 0);
        return true;
    }
    // Whether the menus hold the game: a menu view is up, not the battle.
    bool BetweenLevels() const { return menu->currentView.Get() != menu->gameView.Get(); }
    // Through the rewards screen by taps, when it is up.
    void PlayThroughTheRewards() {
        rewards_play::PlayThrough(*menu, [this](int frames) { Frames(frames); });
    }
    // Through the menus' buttons: the rewards screen's, then the map's next level node, its preview's play
    // button and the team choice's button.
    void PlayOnFromTheMenus() {
        PlayThroughTheRewards();
        if (menu->currentView.Get() == menu->mapView.Get() && menu->mapView) {
            EXPECT_TRUE(map_play::PlayNextLevel(*menu, [this](int frames) { Frames(frames); }));
        }
    }
    // Frames until the first turn is ready for links, at most ten seconds.
    bool UntilReady() {
        for (int i = 0; i < 600; ++i) {
            MouseManager* mouse = scene->mouse.Get();
            if (mouse->currentState == &mouse->readyState) return true;
            Frames(1);
        }
        return false;
    }
    std::string LevelName() const {
        const LevelData* level = scene->levels->levelData;
        return level ? level->name : "";
    }

    engine::Rgba PixelAt(const engine::Pixmap& frame, engine::Vec2 screen) const {
        return frame.At(static_cast<int>(screen.x), HEIGHT - 1 - static_cast<int>(screen.y));
    }
    static engine::Vec2 ScreenOf(const engine::Object* object) { return object->transform.position().xy(); }

    // The level has ended: won, lost or left.
    bool Over() const { return scene->battle->gameOver; }

    // Taps the pause button, checks the pause dialog opened, taps the dimmer beside it and checks the
    // battle goes on.
    void PauseAndResume() {
        engine::Pointer::Tap(ScreenOf(scene->pauseButton->gameObject()));
        Frames(20);
        EXPECT_NE(PauseDialog::currentDialog.Get(), nullptr);
        engine::Pointer::Tap({6, 6});
        Frames(20);
        EXPECT_EQ(PauseDialog::currentDialog.Get(), nullptr);
    }

    // The first hero whose charged ability is ready, or none.
    Hero* ChargedHero() const {
        for (const auto& member : scene->team->heroes)
            if (Hero* hero = member.Get())
                if (auto* user = hero->GetComponent<AbilityUser>())
                    if (user->firstActiveAbility() && user->firstActiveAbility()->chargeNeeded() <= 0)
                        return hero;
        return nullptr;
    }
    // Taps the hero, which opens its ability popup, then the popup's "Use".
    void UseAbilityOf(Hero* hero) {
        engine::Pointer::Tap(ScreenOf(hero->gameObject()));
        Frames(20);
        AbilityTip* tip = AbilityTip::currentTip.Get();
        ASSERT_NE(tip, nullptr) << "no popup after a tap on the charged hero";
        ASSERT_TRUE(tip->useButton->interactable());
        engine::Pointer::Tap(ScreenOf(tip->useButton->gameObject()));
        Frames(2);
        EXPECT_EQ(AbilityTip::currentTip.Get(), nullptr);
        ++abilitiesUsed;
    }

    std::vector<GridSquare*> PickLink() const { return AutoPlayer::PickLink(*scene); }

    // Frames are laid out but not drawn while one of these lives.
    struct NotDrawing {
        bool was = engine::Renderer::Current().drawing;
        NotDrawing() { engine::Renderer::Current().drawing = false; }
        ~NotDrawing() { engine::Renderer::Current().drawing = was; }
    };

    // The links PlayByHints draws in a turn before it lets the turn's time run out. Each link adds time to
    // the turn (up to half a second before level 5, a second from then on), about what the finger takes
    // to draw it: a player that stops at ten waits out most of every turn, and needs several times the
    // turns of a busier one.
    size_t linksPerTurn = AutoPlayer::LINKS_PER_TURN;
    // A player with a finger: whenever the board takes a link, it drags a picked link square by
    // square and lets go; otherwise it waits a frame. Stops when the level has ended, after at most
    // `seconds`. Once, `pauseAfter` seconds in, it presses the pause button and resumes; with
    // `useAbilities`, a hero whose ability is charged is tapped and its popup's "Use" pressed.
    // Frames are laid out but not drawn meanwhile.
    void PlayByHints(double seconds, double pauseAfter = -1, bool useAbilities = false) {
        NotDrawing offWhilePlaying;
        const double start = engine().time();
        MouseManager* mouse = scene->mouse.Get();
        while (engine().time() - start < seconds && !Over()) {
            const bool ready = mouse->currentState == &mouse->readyState;
            if (pauseAfter >= 0 && engine().time() - start > pauseAfter && ready) {
                pauseAfter = -1;
                PauseAndResume();
            }
            if (useAbilities && ready && !scene->battle->turnStopped)
                if (Hero* hero = ChargedHero()) {
                    UseAbilityOf(hero);
                    if (testing::Test::HasFatalFailure()) return;
                    continue;
                }
            if (!AutoPlayer::TakesLinks(*scene, linksPerTurn)) {
                Frames(1);
                continue;
            }
            const std::vector<GridSquare*> link = PickLink();
            if (link.size() < 2) {
                Frames(1);
                continue;
            }
            Drag(link);
        }
    }
    // The finger down on the link's first square, square by square to its last, and up.
    void Drag(const std::vector<GridSquare*>& link) {
        engine::Pointer::Press(ScreenOf(link[0]->gameObject()));
        Frames(2);
        for (size_t i = 1; i < link.size(); ++i) {
            engine::Pointer::Move(ScreenOf(link[i]->gameObject()));
            Frames(2);
        }
        engine::Pointer::Release();
        Frames(3);
        ++linksDrawn;
    }

    // The victory picture of a win's celebration, or none.
    engine::Object* VictoryPicture() const {
        engine::Object* layer = FlyingIconManager::instance()->flyingIconsParent.Get();
        for (int i = 0; layer && i < layer->childCount(); ++i)
            if (layer->GetChild(i)->name == "VictoryImage") return layer->GetChild(i);
        return nullptr;
    }
    // The topmost open dialog, or none.
    Dialog* OpenDialog() const {
        engine::Object* dialogs = scene->dialogs->dialogsParent.Get();
        for (int i = dialogs ? dialogs->childCount() - 1 : -1; i >= 0; --i)
            if (auto* dialog = dialogs->GetChild(i)->GetComponent<Dialog>();
                dialog && dialog->gameObject()->activeSelf())
                return dialog;
        return nullptr;
    }
    // With NANOLINK_SCREENSHOTS naming a folder, the last drawn frame goes there as NAME.png.
    static void SaveShot(const std::string& name) {
        const char* folder = std::getenv("NANOLINK_SCREENSHOTS");
        if (folder && *folder)
            engine::Renderer::Current().SaveScreenshot(std::string(folder) + "/" + name + ".png");
    }

    // The save file in the data folder as a load reads it.
    static std::shared_ptr<UserData> SavedRecord() {
        return UserDataManager::Deserialize(
            engine::Files::ReadAll(engine::Files::PersistentDataPath() + "/user.dat"));
    }

    MainMenu* menu = nullptr;
    BattleScene* scene = nullptr;
    int linksDrawn = 0;
    int abilitiesUsed = 0;
};
