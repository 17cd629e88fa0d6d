// The game's battle scene on the shipped content, headless on real frames at half the design size: the
// scene as the app builds it, opened on a level, with a finger that drags the hint's links.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include <string>

#include "engine/core/Object.h"
#include "engine/io/Files.h"
#include "engine/render/HeadlessDevice.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Pointer.h"
#include "game/battle/board/ColorEnumHelper.h"
#include "game/battle/board/GameEngine.h"
#include "game/battle/board/Grid.h"
#include "game/battle/board/GridSquare.h"
#include "game/battle/board/MouseManager.h"
#include "game/battle/combat/BattleScene.h"
#include "game/battle/combat/CombatSeams.h"
#include "game/battle/combat/GameCharacter.h"
#include "game/battle/combat/Health.h"
#include "game/battle/combat/Hero.h"
#include "game/battle/combat/HeroManager.h"
#include "game/battle/combat/LevelData.h"
#include "game/battle/combat/LevelManager.h"
#include "game/content/CharacterData.h"
#include "game/content/GameDataManager.h"
#include "game/menus/MenuSeams.h"
#include "game/player/LogError.h"
#include "game/player/UserData.h"
#include "game/player/UserDataManager.h"
#include "game/presentation/EffectsManager.h"
#include "game/presentation/FlyingIconManager.h"
#include "game/presentation/PauseDialog.h"
#include "game/sequencing/AnimationManager.h"
#include "game/sequencing/Timer.h"
#include "tests/support/EngineTest.h"

class BattleSceneFixture : public testing_support::EngineTest {
protected:
    // Half the design size: every point of the design is half as many pixels.
    static constexpr int WIDTH = 576;
    static constexpr int HEIGHT = 1024;

    BattleSceneFixture() {
        EffectsManager::glowParticles.clear();
        EffectsManager::jitters.clear();
        EffectsManager::currentPulse.Reset();
        FlyingIconManager::trackedObjects.clear();
        FlyingIconManager::keptErrorTexts.clear();
        PauseDialog::currentDialog.Reset();
        PauseDialog::pausedTweens.clear();
        LogError::loggedErrors = 0;
        engine::Files::Delete(engine::Files::PersistentDataPath() + "/user.dat");
        engine::Renderer::Current().SetDevice(engine::HeadlessDevice::Create(WIDTH, HEIGHT));
        scene = BattleScene::Build();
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

    static std::string ContentFolder() {
        const char* source = std::getenv("NANOLINK_SOURCE_DIR");
        const std::string root =
            source ? source : std::string(__FILE__).substr(0, std::string(__FILE__).rfind("/tests/"));
        return root + "/assets/content";
    }
    bool Open(const std::string& level = "") {
        BattleScene::Opening opening;
        opening.contentFolder = ContentFolder();
        opening.level = level;
        opening.music = false;
        return scene->Open(opening);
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

    // A player with a finger: whenever the board takes a link, it drags the hint's link square by
    // square and lets go; otherwise it waits a frame. Stops when a level has ended, after at most
    // `seconds`. Once, `pauseAfter` seconds in, it presses the pause button and resumes.
    void PlayByHints(double seconds, double pauseAfter = -1) {
        const double start = engine().time();
        MouseManager* mouse = scene->mouse.Get();
        while (engine().time() - start < seconds && !MenuSeams::current->betweenLevels()) {
            if (pauseAfter >= 0 && engine().time() - start > pauseAfter) {
                pauseAfter = -1;
                engine::Pointer::Tap(ScreenOf(scene->pauseButton->gameObject()));
                Frames(20);
                EXPECT_NE(PauseDialog::currentDialog.Get(), nullptr);
                engine::Pointer::Tap({6, 6});
                Frames(20);
                EXPECT_EQ(PauseDialog::currentDialog.Get(), nullptr);
            }
            const bool takesLinks =
                mouse->currentState == &mouse->readyState ||
                (mouse->currentState == &mouse->drawState && !mouse->drawState.currentLine);
            if (!takesLinks || scene->battle->turnStopped) {
                Frames(1);
                continue;
            }
            scene->grid->FindHint();
            std::vector<GridSquare*> link;
            for (const auto& square : scene->grid->_cachedHint)
                if (GridSquare* alive = square.Get()) link.push_back(alive);
            if (link.size() < 2) {
                Frames(1);
                continue;
            }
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
    }

    BattleScene* scene = nullptr;
    int linksDrawn = 0;
};
