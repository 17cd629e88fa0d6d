// Random input against whole battles: presses, drags and releases anywhere on the screen, taps on heroes,
// enemies, the pause button and the dialogs, mixed with a hint link now and then so that levels are won
// and lost and the game moves on. After every frame the battle's invariants hold. The suite runs a short
// soak; scripts/soak FRAMES runs a long one (NANOLINK_SOAK_FRAMES).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/Random.h"
#include "game/battle/combat/Enemy.h"
#include "game/presentation/DialogManager.h"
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

    // One random pointer event.
    void RandomInput() {
        const int roll = engine::Random::Range(0, 100);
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

    void CheckInvariants(int frame) {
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
        // On the home screen a tap may open the free gift, whose animations are the menus' own.
        GameEngine* battle = scene->battle.Get();
        if (battle->gameOver) {
            ASSERT_TRUE(Timer::instance()->actions.empty()) << frame;
            ASSERT_EQ(battle->timerAction, nullptr) << frame;
            const size_t trees = AnimationManager::instance()->rootPendingActions.size();
            const bool mapShowing = menu->mapView && menu->currentView.Get() == menu->mapView.Get();
            const bool home = menu->homeView && menu->currentView.Get() == menu->homeView.Get();
            if (home) {
                // The gift's trees are the menus' own.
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
        if (!battle->gameOver) overSeen_ = false;
    }

    bool pressed_ = false;
    int inMenus_ = 0;
    bool overSeen_ = false;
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
        // A few seconds in the menus, then on to the next level through their buttons.
        if (BetweenLevels()) {
            if (++inMenus_ > 180) {
                PlayOnFromTheMenus();
                inMenus_ = 0;
            }
        } else {
            inMenus_ = 0;
        }
        CheckInvariants(frame);
        if (HasFatalFailure()) return;
    }
    std::printf("soak: %d frames, %d levels won, %d left\n", frames,
                engine::Log::Count("OnQuitGame true true") + engine::Log::Count("OnQuitGame false true"),
                engine::Log::Count("OnQuitGame false false"));
}

}  // namespace
