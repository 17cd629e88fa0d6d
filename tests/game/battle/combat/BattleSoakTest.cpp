// Random input against the whole game: presses, drags and releases anywhere on the screen, taps on
// heroes, enemies, the pause button and the dialogs in battle, taps on the menus' buttons, the navigation
// bar and the open dialogs between levels. The soak is a series of runs, each through the start-up
// screen: a new player on a fresh data folder (the intro, the body picker, the onboarding and the first
// level's lesson), then the player of the last run's save, quit and started again, past the level
// lessons and with some menu lessons unseen again. In most levels a scripted player (the app's
// AutoPlayer) takes over after a while of random input and plays the level to its end, so that levels
// are won and the screens of progress come up: the rewards and their crates, the bot pages, the team
// choice and editor, the book, the home screen's gift, settings and achievements. Between levels,
// random taps in the menus for a while, then on to the next level through the map. After every frame
// the battle's invariants hold, no error is logged, a dimmer always has a way out, and a save file just
// written loads. The suite runs a short soak; scripts/soak FRAMES runs a long one (NANOLINK_SOAK_FRAMES).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "engine/core/Random.h"
#include "engine/ui/UiSystem.h"
#include "game/battle/combat/Enemy.h"
#include "game/menus/AchievementsView.h"
#include "game/menus/HomeView.h"
#include "game/menus/LevelUpView.h"
#include "game/menus/ListEntryInputListener.h"
#include "game/menus/NavBar.h"
#include "game/menus/PickBodyEntry.h"
#include "game/menus/SettingsView.h"
#include "game/presentation/DialogManager.h"
#include "game/tutorials/BodiesButtonTutorial.h"
#include "game/tutorials/CollectAnimalsTutorial.h"
#include "game/tutorials/EditTeamTutorial.h"
#include "game/tutorials/PlayTutorialLevelsTutorial.h"
#include "game/tutorials/StoryScript.h"
#include "game/tutorials/TutorialManager.h"
#include "game/tutorials/UpgradeTutorial.h"
#include "tests/game/scenes/BattleSceneFixture.h"

namespace {

class BattleSoakTest : public BattleSceneFixture {
protected:
    BattleSoakTest() : BattleSceneFixture(ThroughStartUpScreen{}) {}

    static long FramesToRun() {
        const char* frames = std::getenv("NANOLINK_SOAK_FRAMES");
        const long count = frames ? std::atol(frames) : 0;
        return count > 0 ? count : 10000;
    }

    engine::Vec2 AnyPoint() const {
        return {engine::Random::Range(0.0f, static_cast<float>(WIDTH)),
                engine::Random::Range(0.0f, static_cast<float>(HEIGHT))};
    }
    // A point on one of the battle's own objects: a hero, an enemy, the pause button or an open dialog.
    engine::Vec2 PointOnSomething() const {
        std::vector<engine::Object*> targets = {scene->pauseButton->gameObject()};
        for (const auto& hero : scene->team->heroes)
            if (hero) targets.push_back(hero->gameObject());
        for (const auto& enemy : scene->levels->liveEnemies)
            if (enemy) targets.push_back(enemy->gameObject());
        if (PauseDialog* dialog = PauseDialog::currentDialog.Get()) targets.push_back(dialog->gameObject());
        engine::Object* dialogs = scene->dialogs->dialogsParent.Get();
        for (int i = 0; dialogs && i < dialogs->childCount(); ++i) targets.push_back(dialogs->GetChild(i));
        engine::Object* target = targets[engine::Random::Range(0, static_cast<int>(targets.size()))];
        const engine::Rect rect = target->transform.rect();
        // Anywhere on it, its controls included.
        return ScreenOf(target) + engine::Vec2{engine::Random::Range(-0.5f, 0.5f) * rect.width * 0.5f,
                                               engine::Random::Range(-0.5f, 0.5f) * rect.height * 0.5f};
    }

    // A point on a control of the menus that takes taps now: a button of the current view, an overlay,
    // an open dialog or the navigation bar, or a card of a list (half the time, when there are both:
    // a book or a team editor shows many); or anywhere when none is shown.
    engine::Vec2 PointOnTheMenus() const {
        std::vector<engine::Object*> buttons, cards;
        auto add = [&buttons, &cards](engine::Object* parent) {
            if (!parent || !parent->activeInHierarchy()) return;
            for (engine::Button* button : parent->GetComponentsInChildren<engine::Button>(false))
                if (button->interactable()) buttons.push_back(button->gameObject());
            for (ListEntryInputListener* card :
                 parent->GetComponentsInChildren<ListEntryInputListener>(false))
                cards.push_back(card->gameObject());
        };
        add(menu->mainViewsParent.Get());
        if (menu->navBar) add(menu->navBar->gameObject());
        add(scene->dialogs->dialogsParent.Get());
        add(scene->dialogs->vignetteEffect.Get());
        const std::vector<engine::Object*>& targets =
            !cards.empty() && (buttons.empty() || engine::Random::Range(0, 2) == 0) ? cards : buttons;
        if (targets.empty()) return AnyPoint();
        return ScreenOf(targets[engine::Random::Range(0, static_cast<int>(targets.size()))]);
    }

    // One random pointer event.
    void RandomInput() {
        const int roll = engine::Random::Range(0, 100);
        if (BetweenLevels() && roll < 60) {
            if (pressed_) engine::Pointer::Release();
            pressed_ = false;
            engine::Pointer::Tap(PointOnTheMenus());
            tappedMenus_ = true;
            return;
        }
        if (roll < 25) {
            engine::Pointer::Press(AnyPoint());
            pressed_ = true;
        } else if (roll < 55) {
            engine::Pointer::Move(AnyPoint());
        } else if (roll < 70) {
            if (pressed_) engine::Pointer::Release();
            pressed_ = false;
        } else if (roll < 90) {
            if (pressed_) engine::Pointer::Release();
            pressed_ = false;
            engine::Pointer::Tap(PointOnSomething());
        }
    }

    // ---- the scripted player
    // At the start of each level: whether the scripted player takes this one over, and when.
    // It leaves the levels with lessons of their own to random input (which soon quits them): it cannot
    // follow a lesson's links.
    void ChooseHowToPlay(long frame) {
        const LevelData* level = scene->levels->levelData;
        const bool lesson = level && !level->isEvent && level->GetLevelNum(0) <= LESSON_LEVELS;
        playsThrough_ = !lesson && engine::Random::Range(0, 100) < SCRIPTED_LEVELS_PERCENT;
        takeOverAt_ = frame + engine::Random::Range(0, MAX_RANDOM_FRAMES_BEFORE_TAKEOVER);
    }
    bool ScriptedPlayerPlays(long frame) const {
        return playsThrough_ && frame >= takeOverAt_ && !BetweenLevels() && !Over();
    }
    // The scripted player's frame: the app's AutoPlayer draws the links; what random taps opened over the
    // battle (the pause dialog, a hero's ability popup, the help guide) and a lesson's tip that waits for a
    // tap are closed by a tap, as a player closes them.
    void ScriptedInput() {
        if (!autoPlayer_) {
            if (pressed_) engine::Pointer::Release();
            pressed_ = false;
            autoPlayer_ = engine::Object::Create("SoakPlayer")->AddComponent<AutoPlayer>();
            autoPlayer_->scene = scene;
        }
        autoPlayer_->SetEnabled(true);
        if (engine::Pointer::isPressed()) return;
        if (PauseDialog::currentDialog) {
            engine::Pointer::Tap({4, 4});
            return;
        }
        if (const AbilityTip* tip = AbilityTip::currentTip.Get()) {
            if (tip->closeButton && tip->closeButton->activeInHierarchy() && !tip->cannotClose)
                engine::Pointer::Tap(ScreenOf(tip->closeButton.Get()));
            return;
        }
        if (const engine::Object* guide = scene->dialogs->referenceGuide.Get()) {
            if (const engine::Object* close = guide->FindChild("Panel/Close");
                close && close->activeInHierarchy())
                engine::Pointer::Tap(ScreenOf(close));
            return;
        }
        const TutorialManager* lessons = TutorialManager::instance();
        const TutorialStep* step = lessons ? lessons->currentStep.get() : nullptr;
        const Dialog* dialog = lessons ? lessons->currentDialog.Get() : nullptr;
        if (step && dialog && dialog->gameObject()->activeInHierarchy() &&
            (step->doneTrigger == TutorialTrigger::TAP_TO_CLOSE ||
             step->doneTrigger == TutorialTrigger::TAP_ANYWHERE_TO_CLOSE) &&
            engine::Random::Range(0, 60) == 0)
            engine::Pointer::Tap({WIDTH / 2.0f, HEIGHT * 0.8f});
    }
    // Random input again: the scripted player lets go.
    void StopScriptedInput() {
        if (!autoPlayer_ || !autoPlayer_->enabled()) return;
        autoPlayer_->SetEnabled(false);
        if (engine::Pointer::isPressed()) engine::Pointer::Release();
    }

    // Something above a dimmer takes the player on: an animation under way, an open dialog, the help
    // guide, an overlay, offer or lesson dialog. (Whether a tap on the dimmer itself closes it is tried by
    // TapTheDimmer.)
    bool DimmerHasAWayOut() const {
        const DialogManager* dialogs = scene->dialogs.Get();
        if (dialogs->blurStack.empty()) return true;
        if (!AnimationManager::instance()->rootPendingActions.empty()) return true;
        if (PauseDialog::currentDialog) return true;
        if (OpenDialog()) return true;
        // The help guide, opened from the pause dialog or a menu's help button, closes on its own button,
        // when a tap there reaches it.
        if (const engine::Object* guide = scene->dialogs->referenceGuide.Get())
            if (const engine::Object* close = guide->FindChild("Panel/Close");
                close && close->activeInHierarchy()) {
                const engine::RaycastResult hit = engine::UiSystem::Current().Raycast(ScreenOf(close));
                for (const engine::Object* on = hit.isValid() ? hit.object.Get() : nullptr; on;
                     on = on->parent())
                    if (on == close) return true;
            }
        for (engine::Component* overlay : std::initializer_list<engine::Component*>{
                 menu->infoView.Get(), menu->upgradeView.Get(), menu->newNanobotView.Get(),
                 menu->levelUpView.Get(), menu->preLevelView.Get()})
            if (overlay && overlay->gameObject()->activeInHierarchy()) return true;
        if (const HomeView* home = menu->homeView.Get())
            if (home->gameObject()->activeInHierarchy() && home->choicesParent &&
                home->choicesParent->childCount() > 0)
                return true;
        if (const MapView* map = menu->mapView.Get())
            if (map->levelPreviewDialog && map->levelPreviewDialog->activeInHierarchy()) return true;
        const TutorialManager* lessons = TutorialManager::instance();
        return lessons && lessons->currentDialog && lessons->currentDialog->gameObject()->activeInHierarchy();
    }
    // What the player sees: the view, the dimmers, the open dialogs and overlays, the lesson.
    std::string Situation() const {
        const engine::Component* current = menu->currentView.Get();
        std::string seen = "view " + (current ? current->gameObject()->name : std::string("none")) + ", " +
                           std::to_string(scene->dialogs->blurStack.size()) + " dimmers, dialogs:";
        engine::Object* dialogs = scene->dialogs->dialogsParent.Get();
        for (int i = 0; dialogs && i < dialogs->childCount(); ++i)
            if (dialogs->GetChild(i)->activeSelf()) seen += " " + dialogs->GetChild(i)->name;
        seen += ", overlays:";
        for (const engine::Component* overlay : std::initializer_list<const engine::Component*>{
                 menu->infoView.Get(), menu->upgradeView.Get(), menu->newNanobotView.Get(),
                 menu->levelUpView.Get(), menu->preLevelView.Get()})
            if (overlay && overlay->gameObject()->activeInHierarchy())
                seen += " " + overlay->gameObject()->name;
        const TutorialManager* lessons = TutorialManager::instance();
        const TutorialStep* step = lessons ? lessons->currentStep.get() : nullptr;
        seen += ", lesson " + (lessons && lessons->tutorial ? lessons->tutorial->id : std::string("none"));
        if (step && step->content) seen += " \"" + step->content->substr(0, 60) + "\"";
        return seen;
    }
    // A tap where the dimmer itself takes it (at an edge or a corner of the screen, beside what stands
    // above it): true when that closed the top dimmer, false when no tap reaches it or it stays.
    bool TapTheDimmer() {
        const DialogManager* dialogs = scene->dialogs.Get();
        const int top = dialogs->blurStack.back().id;
        const engine::Object* target = dialogs->vignetteEffect.Get();
        const float w = WIDTH, h = HEIGHT;
        for (engine::Vec2 point : {engine::Vec2{4, 4},
                                   {w - 4, 4},
                                   {4, h - 4},
                                   {w - 4, h - 4},
                                   {4, h / 2},
                                   {w - 4, h / 2},
                                   {w / 2, 4},
                                   {w / 2, h - 4}}) {
            const engine::RaycastResult hit = engine::UiSystem::Current().Raycast(point);
            if (!hit.isValid() || !target || hit.object.Get() != target) continue;
            if (pressed_) engine::Pointer::Release();
            pressed_ = false;
            engine::Pointer::Tap(point);
            Frames(30);
            return std::none_of(dialogs->blurStack.begin(), dialogs->blurStack.end(),
                                [top](const DialogManager::BlurData& entry) { return entry.id == top; });
        }
        return false;
    }
    // The save file, whenever it has just been written, loads.
    void CheckTheSave(long frame) {
        std::error_code missing;
        const auto written =
            std::filesystem::last_write_time(engine::Files::PersistentDataPath() + "/user.dat", missing);
        if (missing || written == lastSave_) return;
        lastSave_ = written;
        ++savesChecked_;
        ASSERT_TRUE(SavedRecord()) << "the save written before frame " << frame << " does not load";
    }

    // The screens reached so far, and the menu lessons met.
    void NoteTheScreens() {
        auto shown = [](const engine::Component* view) {
            return view && view->gameObject()->activeInHierarchy();
        };
        const engine::Component* current = menu->currentView.Get();
        auto on = [current](const engine::Component* view) { return view && current == view; };
        if (const MovieManager* movies = MovieManager::instance(); movies && movies->introMovie)
            screensSeen_.insert("intro");
        if (on(menu->pickBodyView.Get())) screensSeen_.insert("body picker");
        if (on(menu->mapView.Get())) {
            screensSeen_.insert("map");
            if (menu->mapView->levelPreviewDialog && menu->mapView->levelPreviewDialog->activeInHierarchy())
                screensSeen_.insert("level preview");
        }
        if (shown(menu->preLevelView.Get())) screensSeen_.insert("team choice");
        if (on(menu->gameView.Get()) && !Over()) screensSeen_.insert("battle");
        if (PauseDialog::currentDialog) screensSeen_.insert("pause");
        if (on(menu->rewardsView.Get())) {
            screensSeen_.insert("rewards");
            if (menu->rewardsView->toFade2 && menu->rewardsView->toFade2->gameObject()->activeInHierarchy())
                screensSeen_.insert("crates");
        }
        if (shown(menu->infoView.Get())) screensSeen_.insert("bot page");
        if (shown(menu->upgradeView.Get())) screensSeen_.insert("upgrade");
        if (on(menu->selectTeamView.Get())) screensSeen_.insert("teams");
        if (on(menu->changeTeamView.Get())) screensSeen_.insert("team editor");
        if (on(menu->bookView.Get())) screensSeen_.insert("book");
        if (const HomeView* home = menu->homeView.Get(); home && on(home)) {
            screensSeen_.insert("home");
            if (home->choicesParent && home->choicesParent->childCount() > 0) screensSeen_.insert("gift");
            if (shown(home->settingsView.Get())) screensSeen_.insert("settings");
            if (const AchievementsView* preview = home->achievementsPreview.Get();
                preview && shown(preview->fullAchievementsView.Get()))
                screensSeen_.insert("achievements");
        }
        if (const TutorialManager* lessons = TutorialManager::instance(); lessons && lessons->tutorial)
            for (const char* id : MENU_LESSONS)
                if (lessons->tutorial->id == id) screensSeen_.insert(std::string("lesson ") + id);
    }

    // Every line logged since the frame before: no error among them; the levels' ends are counted. (The
    // log keeps only its latest lines, too few for a long soak.)
    void ReadTheLog(long frame) {
        for (const engine::LogLine& line : engine::Log::Captured()) {
            ASSERT_NE(line.level, engine::LogLevel::Error) << "frame " << frame << ": " << line.text;
            if (line.text == "OnQuitGame true true" || line.text == "OnQuitGame false true") ++won_;
            if (line.text == "OnQuitGame false false") ++left_;
        }
        engine::Log::ClearCaptured();
    }

    void CheckInvariants(long frame) {
        NoteTheScreens();
        ReadTheLog(frame);
        if (HasFatalFailure()) return;
        CheckTheSave(frame);
        if (HasFatalFailure()) return;
        // A dimmer without a way out for five seconds has stranded the player.
        stuckUnderDimmer_ = DimmerHasAWayOut() ? 0 : stuckUnderDimmer_ + 1;
        if (stuckUnderDimmer_ > 300 && TapTheDimmer()) stuckUnderDimmer_ = 0;
        if (stuckUnderDimmer_ > 300) {
            const DialogManager::BlurData& top = scene->dialogs->blurStack.back();
            FAIL() << "frame " << frame << ": a dimmer (" << top.layer << ", order " << top.sortingOrder
                   << ") that nothing can close, nor a tap on it, over " << Situation();
        }
        MouseManager* mouse = scene->mouse.Get();
        if (mouse->currentState == &mouse->readyState) {
            ASSERT_EQ(scene->grid->gridSquares.size(), static_cast<size_t>(Grid::rows * Grid::cols)) << frame;
            for (const auto& square : scene->grid->gridSquares) {
                ASSERT_TRUE(square) << frame;
                ASSERT_NE(square->state.color, ColorEnum::None) << frame;
            }
        }
        Health* wall = scene->wall.Get();
        ASSERT_GE(wall->currentHealth(), 0) << frame;
        ASSERT_LE(wall->currentHealth(), wall->maxHealth) << frame;
        // Once a level has ended nothing of it runs on: no timer callback, no turn timer, and no action
        // tree but the celebration of a win until the menus take over, or the map's own post-level steps.
        // On the home screen a tap may open the free gift, and any tap in the menus may start their own
        // animations.
        GameEngine* battle = scene->battle.Get();
        if (battle->gameOver) {
            ASSERT_TRUE(Timer::instance()->actions.empty()) << frame;
            ASSERT_EQ(battle->timerAction, nullptr) << frame;
            const size_t trees = AnimationManager::instance()->rootPendingActions.size();
            const bool mapShowing = menu->mapView && menu->currentView.Get() == menu->mapView.Get();
            const bool home = menu->homeView && menu->currentView.Get() == menu->homeView.Get();
            // The bot pages animate on trees of their own (pops, a spare part's flight), over any view.
            const bool pagesShown =
                BetweenLevels() && ((menu->infoView && menu->infoView->gameObject()->activeSelf()) ||
                                    (menu->upgradeView && menu->upgradeView->gameObject()->activeSelf()));
            const Tutorial* lesson = TutorialManager::instance()->tutorial;
            const bool story = dynamic_cast<const StoryScript*>(lesson);
            const bool rewards = menu->rewardsView && menu->currentView.Get() == menu->rewardsView.Get();
            if (home || tappedMenus_ || pagesShown || story || rewards || (BetweenLevels() && lesson)) {
                // The gift's trees, those of what a tap in the menus opened, of the rewards screen, and
                // those of a story told or a lesson given after a level are the menus' own.
            } else if (mapShowing) {
                ASSERT_LE(trees, 1u) << frame;
            } else if (BetweenLevels() || wall->currentHealth() <= 0) {
                ASSERT_EQ(trees, 0u) << frame;
            } else {
                ASSERT_LE(trees, 1u) << frame;
            }
        }
        if (battle->gameOver && !overSeen_) {
            overSeen_ = true;
            if (wall->currentHealth() <= 0 && !BetweenLevels()) ++lost_;
            // A win (or a quit) has written the save file: it must load.
            if (wall->currentHealth() > 0) {
                ASSERT_TRUE(SavedRecord()) << frame;
            }
        }
        if (!battle->gameOver) overSeen_ = tappedMenus_ = false;
    }

    // Frames of the real loop, each checked.
    void Step(int frames = 1) {
        for (int i = 0; i < frames && !HasFatalFailure(); ++i) {
            Frames(1);
            CheckInvariants(framesRun_++);
        }
    }

    // Back to the map, and the next level from it: an open dialog or overlay closed by a tap on the
    // dimmer beside it (or the body picker's card), then the navigation bar's map button; the frames of
    // the way on are checked as any other.
    void GoOnFromTheMenus() {
        if (pressed_) engine::Pointer::Release();
        pressed_ = false;
        for (int tries = 0;
             tries < 6 && BetweenLevels() && menu->currentView.Get() != menu->rewardsView.Get(); ++tries) {
            if (!scene->dialogs->blurStack.empty()) {
                engine::Pointer::Tap({4, 4});
                Step(30);
                continue;
            }
            if (menu->currentView.Get() == menu->mapView.Get()) break;
            if (menu->pickBodyView && menu->currentView.Get() == menu->pickBodyView.Get()) {
                // Into the body on the card shown, once the body picker lets the player in.
                const PickBodyEntry* card = menu->pickBodyView->CurrentEntry();
                if (card && card->nameText && !menu->pickBodyView->blockBodyEntering)
                    engine::Pointer::Tap(ScreenOf(card->nameText->gameObject()));
                Step(30);
            } else if (menu->navBar && menu->navBar->gameObject()->activeInHierarchy()) {
                engine::Pointer::Tap(ScreenOf(menu->navBar->mapButtonTransform.Get()));
                Step(30);
            } else {
                Step(30);
            }
        }
        // A lesson may hold the next level back until its own button is tapped: random taps go on then.
        rewards_play::PlayThrough(*menu, [this](int frames) { Step(frames); });
        if (menu->mapView && menu->currentView.Get() == menu->mapView.Get())
            map_play::PlayNextLevel(*menu, [this](int frames) { Step(frames); });
    }

    // ---- the runs
    // The player quits and the game starts again through its start-up screen: on a fresh data folder for
    // a new player, else on the last run's save brought past the level lessons.
    void StartARun(int run) {
        if (run > 0) {
            StopScriptedInput();
            if (engine::Pointer::isPressed()) engine::Pointer::Release();
            autoPlayer_ = nullptr;
            RestartEngine();
            ForgetTheLastEngine();
            engine::Renderer::Current().SetDevice(engine::HeadlessDevice::Create(WIDTH, HEIGHT));
        }
        pressed_ = overSeen_ = tappedMenus_ = inBattle_ = false;
        inMenus_ = stuckUnderDimmer_ = 0;
        if (NewPlayerRun(run)) {
            engine::Files::Delete(engine::Files::PersistentDataPath() + "/user.dat");
        } else {
            BringOnTheSave();
            if (HasFatalFailure()) return;
        }
        StartTheGame();
        ASSERT_NE(menu, nullptr);
        ASSERT_NE(scene, nullptr);
        ++startUps_;
    }
    static bool NewPlayerRun(int run) { return run % NEW_PLAYER_EVERY == 0; }

    // The last run's save, as the game loads it, brought past the lessons of the first levels: those
    // levels won and the bots their lessons deal owned. A menu lesson is done only once it has run to its
    // end, so a player who quit in the middle of one meets it again: each is unseen again by chance.
    void BringOnTheSave() {
        engine::Object* managers = engine::Instantiate(MainScene::PreloadedObjects(ContentFolder()));
        auto* users = managers->GetComponent<UserDataManager>();
        const GameData& content = managers->GetComponent<GameDataManager>()->gameData;
        users->LoadUser();
        ASSERT_NE(users->userData, nullptr);
        UserData& record = *users->userData;
        for (int i = static_cast<int>(record.levelsCompleted.size()); i < LESSON_LEVELS; ++i)
            if (const LevelData* level = content.GetLevelDataForLevelIndex(i))
                record.AddCompletedLevel(level->name, {0});
        for (const char* bot : LESSON_BOTS)
            if (!record.HasHero(bot)) record.AddHero(std::make_shared<UserHeroData>(bot));
        for (const char* id : MENU_LESSONS)
            if (id != std::string(PlayTutorialLevelsTutorial::ID) && engine::Random::Range(0, 2) == 0)
                std::erase(record.flags, std::string(UserData::USERFLAG_TUTORIAL_) + id);
        users->SaveUser(true, false);
        engine::Object::Destroy(managers);
        Frames(1);
    }

    // `frames` frames of the run: random input, or the scripted player's, and the checks after each.
    void Soak(long frames) {
        const long end = framesRun_ + frames;
        while (framesRun_ < end) {
            const long frame = framesRun_;
            // One frame in ten is drawn: the drawing runs in every state the soak reaches, at a tenth of
            // its cost.
            engine::Renderer::Current().drawing = frame % 10 == 0;
            const bool inBattle = !BetweenLevels() && !Over();
            if (inBattle && !inBattle_) {
                ++levelsStarted_;
                ChooseHowToPlay(frame);
            }
            inBattle_ = inBattle;
            if (ScriptedPlayerPlays(frame)) {
                ScriptedInput();
            } else {
                StopScriptedInput();
                RandomInput();
            }
            Step();
            // A while of taps in the menus, then on to the next level through their buttons.
            if (BetweenLevels()) {
                if (++inMenus_ > MENU_FRAMES) {
                    GoOnFromTheMenus();
                    inMenus_ = 0;
                }
            } else {
                inMenus_ = 0;
            }
            if (HasFatalFailure()) return;
        }
    }

    // A new player's run, and every later one; every NEW_PLAYER_EVERY runs a new player starts again.
    static constexpr long NEW_PLAYER_FRAMES = 3000;
    static constexpr long RUN_FRAMES = 20000;
    static constexpr int NEW_PLAYER_EVERY = 4;
    // Frames of taps in the menus before the way on to the next level.
    static constexpr int MENU_FRAMES = 600;
    // The share of levels the scripted player takes over, after at most this many frames of random input.
    static constexpr int SCRIPTED_LEVELS_PERCENT = 80;
    static constexpr int MAX_RANDOM_FRAMES_BEFORE_TAKEOVER = 600;
    // The campaign's levels with lessons of their own, and the bots those lessons deal.
    static constexpr int LESSON_LEVELS = 6;
    static constexpr const char* LESSON_BOTS[] = {
        "1_CC_gremillion_purple", "3_UC1_decimator_green", "3_UC1_sentinel_green", "3_UC1_gremillion_green",
        "1_CC_verdant_ltblue",    "1_CC_retrobot_green",   "1_CC_sentinel_red"};
    static constexpr const char* MENU_LESSONS[] = {PlayTutorialLevelsTutorial::ID, CollectAnimalsTutorial::ID,
                                                   EditTeamTutorial::ID, UpgradeTutorial::ID,
                                                   BodiesButtonTutorial::ID};
    // What a long soak should reach.
    static constexpr const char* SCREENS[] = {
        "intro",       "body picker", "map",    "level preview", "team choice", "battle",
        "pause",       "rewards",     "crates", "bot page",      "upgrade",     "teams",
        "team editor", "book",        "home",   "gift",          "settings",    "achievements"};

    engine::Handle<AutoPlayer> autoPlayer_;
    bool playsThrough_ = false;
    long takeOverAt_ = 0;
    // A level runs: not over, and the battle is the view.
    bool inBattle_ = false;
    long framesRun_ = 0;
    int startUps_ = 0;
    int levelsStarted_ = 0;
    int won_ = 0;
    int lost_ = 0;
    // Left through the pause dialog's quit, or Back after a loss.
    int left_ = 0;
    bool pressed_ = false;
    int inMenus_ = 0;
    bool overSeen_ = false;
    // A tap in the menus since the last level ended.
    bool tappedMenus_ = false;
    int stuckUnderDimmer_ = 0;
    std::filesystem::file_time_type lastSave_{};
    int savesChecked_ = 0;
    std::set<std::string> screensSeen_;
};

TEST_F(BattleSoakTest, RandomInputOverTheMenusAndBattlesBreaksNoInvariant) {
    engine::Random::Seed(31);
    const auto began = std::chrono::steady_clock::now();
    const long frames = FramesToRun();
    for (int run = 0; framesRun_ < frames; ++run) {
        StartARun(run);
        if (HasFatalFailure()) return;
        Soak(std::min(frames - framesRun_, NewPlayerRun(run) ? NEW_PLAYER_FRAMES : RUN_FRAMES));
        if (HasFatalFailure()) return;
    }
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - began).count();
    std::printf(
        "soak: %ld frames in %lds, %d start-ups, %d levels started, %d won, %d lost, %d left, %d saves "
        "loaded\n",
        framesRun_, static_cast<long>(seconds), startUps_, levelsStarted_, won_, lost_, left_, savesChecked_);
    std::string seen, missed;
    for (const std::string& screen : screensSeen_) seen += " [" + screen + "]";
    for (const char* screen : SCREENS)
        if (!screensSeen_.count(screen)) missed += std::string(" [") + screen + "]";
    std::printf("soak: reached:%s\n", seen.c_str());
    std::printf("soak: not reached:%s\n", missed.empty() ? " none" : missed.c_str());
}

}  // namespace
