// Random input against whole battles and the menus between them: presses, drags and releases anywhere on
// the screen, taps on heroes, enemies, the pause button and the dialogs, mixed with a hint link now and
// then so that levels are won and lost; between levels, taps on the menus' buttons, the navigation bar
// and the open dialogs for a while, then on to the next level through the map. After every frame the
// battle's invariants hold, a dimmer always has a way out, and a save file just written loads. The suite
// runs a short soak; scripts/soak FRAMES runs a long one (NANOLINK_SOAK_FRAMES).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "engine/core/Random.h"
#include "engine/ui/UiSystem.h"
#include "game/battle/combat/Enemy.h"
#include "game/menus/HomeView.h"
#include "game/menus/LevelUpView.h"
#include "game/menus/NavBar.h"
#include "game/presentation/DialogManager.h"
#include "game/tutorials/StoryScript.h"
#include "game/tutorials/TutorialManager.h"
#include "tests/game/battle/combat/BattleSceneFixture.h"

namespace {

class BattleSoakTest : public BattleSceneFixture {
protected:
    static int FramesToRun() {
        const char* frames = std::getenv("NANOLINK_SOAK_FRAMES");
        const int count = frames ? std::atoi(frames) : 0;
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
    // an open dialog or the navigation bar; or anywhere when none is shown.
    engine::Vec2 PointOnTheMenus() const {
        std::vector<engine::Object*> targets;
        auto add = [&targets](engine::Object* parent) {
            if (!parent || !parent->activeInHierarchy()) return;
            for (engine::Button* button : parent->GetComponentsInChildren<engine::Button>(false))
                if (button->interactable()) targets.push_back(button->gameObject());
        };
        add(menu->mainViewsParent.Get());
        if (menu->navBar) add(menu->navBar->gameObject());
        add(scene->dialogs->dialogsParent.Get());
        add(scene->dialogs->vignetteEffect.Get());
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
        } else if (roll < 93) {
            // A link the board takes, so that the battle goes on to a win now and then.
            if (pressed_) engine::Pointer::Release();
            pressed_ = false;
            PlayByHints(0.2);
        }
    }

    // Something above a dimmer takes the player on: an animation under way, an open dialog, overlay,
    // offer or lesson dialog. (Whether a tap on the dimmer itself closes it is tried by TapTheDimmer.)
    bool DimmerHasAWayOut() const {
        const DialogManager* dialogs = scene->dialogs.Get();
        if (dialogs->blurStack.empty()) return true;
        if (!AnimationManager::instance()->rootPendingActions.empty()) return true;
        if (PauseDialog::currentDialog) return true;
        if (OpenDialog()) return true;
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
    void CheckTheSave(int frame) {
        std::error_code missing;
        const auto written =
            std::filesystem::last_write_time(engine::Files::PersistentDataPath() + "/user.dat", missing);
        if (missing || written == lastSave_) return;
        lastSave_ = written;
        ++savesChecked_;
        ASSERT_TRUE(SavedRecord()) << "the save written before frame " << frame << " does not load";
    }

    // The menu screens the random taps have reached so far.
    void NoteTheScreens() {
        auto shown = [](const engine::Component* view) {
            return view && view->gameObject()->activeInHierarchy();
        };
        const engine::Component* current = menu->currentView.Get();
        if (current && current == menu->rewardsView.Get() && menu->rewardsView->toFade2 &&
            menu->rewardsView->toFade2->gameObject()->activeInHierarchy())
            screensSeen_.insert("crates");
        if (current && current == menu->bookView.Get()) screensSeen_.insert("book");
        if (current && current == menu->changeTeamView.Get()) screensSeen_.insert("team editor");
        if (current && current == menu->selectTeamView.Get()) screensSeen_.insert("teams");
        if (shown(menu->infoView.Get())) screensSeen_.insert("bot page");
        if (shown(menu->upgradeView.Get())) screensSeen_.insert("upgrade");
        if (shown(menu->preLevelView.Get())) screensSeen_.insert("team choice");
        if (current && current == menu->homeView.Get()) screensSeen_.insert("home");
    }

    void CheckInvariants(int frame) {
        NoteTheScreens();
        CheckTheSave(frame);
        if (HasFatalFailure()) return;
        // A dimmer without a way out for five seconds has stranded the player.
        stuckUnderDimmer_ = DimmerHasAWayOut() ? 0 : stuckUnderDimmer_ + 1;
        if (stuckUnderDimmer_ > 300 && TapTheDimmer()) stuckUnderDimmer_ = 0;
        if (stuckUnderDimmer_ > 300) {
            const DialogManager::BlurData& top = scene->dialogs->blurStack.back();
            FAIL() << "frame " << frame << ": a dimmer (" << top.layer << ", order " << top.sortingOrder
                   << ") that nothing can close, nor a tap on it";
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
            const bool story = dynamic_cast<const StoryScript*>(TutorialManager::instance()->tutorial);
            if (home || tappedMenus_ || pagesShown || story) {
                // The gift's trees, those of what a tap in the menus opened and those of a story told
                // after a win are the menus' own.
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
            // A win (or a quit) has written the save file: it must load.
            if (wall->currentHealth() > 0) ASSERT_TRUE(SavedRecord()) << frame;
        }
        if (!battle->gameOver) overSeen_ = tappedMenus_ = false;
    }

    // Back to the map, and the next level from it: an open dialog or overlay closed by a tap on the
    // dimmer beside it, then the navigation bar's map button.
    void GoOnFromTheMenus() {
        if (pressed_) engine::Pointer::Release();
        pressed_ = false;
        for (int tries = 0;
             tries < 6 && BetweenLevels() && menu->currentView.Get() != menu->rewardsView.Get(); ++tries) {
            if (!scene->dialogs->blurStack.empty()) {
                engine::Pointer::Tap({4, 4});
                Frames(30);
                continue;
            }
            if (menu->currentView.Get() == menu->mapView.Get()) break;
            if (menu->navBar && menu->navBar->gameObject()->activeInHierarchy()) {
                engine::Pointer::Tap(ScreenOf(menu->navBar->mapButtonTransform.Get()));
                Frames(30);
            } else {
                Frames(30);
            }
        }
        PlayOnFromTheMenus();
    }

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

TEST_F(BattleSoakTest, RandomInputOverSeveralLevelsBreaksNoInvariant) {
    engine::Random::Seed(31);
    ASSERT_TRUE(Open());
    const int frames = FramesToRun();
    for (int frame = 0; frame < frames; ++frame) {
        // One frame in ten is drawn: the drawing runs in every state the soak reaches, at a tenth of
        // its cost.
        engine::Renderer::Current().drawing = frame % 10 == 0;
        RandomInput();
        Frames(1);
        // Ten seconds of taps in the menus, then on to the next level through their buttons.
        if (BetweenLevels()) {
            if (++inMenus_ > 600) {
                GoOnFromTheMenus();
                inMenus_ = 0;
            }
        } else {
            inMenus_ = 0;
        }
        CheckInvariants(frame);
        if (HasFatalFailure()) return;
    }
    std::printf("soak: %d frames, %d levels won, %d left, %d saves loaded\n", frames,
                engine::Log::Count("OnQuitGame true true") + engine::Log::Count("OnQuitGame false true"),
                engine::Log::Count("OnQuitGame false false"), savesChecked_);
    std::string seen;
    for (const std::string& screen : screensSeen_) seen += " [" + screen + "]";
    std::printf("soak: screens reached:%s\n", seen.c_str());
}

}  // namespace
