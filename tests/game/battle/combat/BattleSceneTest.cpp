// The game's battle scene on the shipped content, headless on real frames: it opens on the save record's
// next level with the chosen team, draws the board, answers the pause button through the hit testing,
// and the menus' stand-ins carry the game on after a win or a loss.
#include <gtest/gtest.h>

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

namespace {

class BattleSceneTest : public testing_support::EngineTest {
protected:
    // Half the design size: every point of the design is half as many pixels.
    static constexpr int WIDTH = 576;
    static constexpr int HEIGHT = 1024;

    BattleSceneTest() {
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
    ~BattleSceneTest() override {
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

    BattleScene* scene = nullptr;
};

TEST_F(BattleSceneTest, AFreshPlayerOpensOnTheFirstLevelWithTheStarterTeamAndTheBoardIsDrawn) {
    ASSERT_TRUE(Open());
    ASSERT_TRUE(UntilReady());
    EXPECT_EQ(LevelName(), "Level_1_1_1");
    ASSERT_EQ(scene->team->heroes.size(), 1u);
    EXPECT_EQ(scene->team->heroes[0]->gameCharacter->characterData->name, UserData::STARTER_BOT);
    EXPECT_FALSE(scene->levels->liveEnemies.empty());
    EXPECT_GT(scene->wall->currentHealth(), 0);
    ASSERT_EQ(scene->grid->gridSquares.size(), 36u);
    for (const auto& square : scene->grid->gridSquares) EXPECT_NE(square->state.color, ColorEnum::None);
    // The new record went to the data folder.
    EXPECT_TRUE(engine::Files::Exists(engine::Files::PersistentDataPath() + "/user.dat"));

    // Each square's centre shows its symbol's art, not the backdrop behind the board.
    Frames(1);
    const engine::Pixmap frame = engine::Renderer::Current().ReadFrame();
    const engine::Rgba backdrop = PixelAt(frame, {4, 4});
    int drawn = 0;
    for (const auto& square : scene->grid->gridSquares) {
        const engine::Rgba pixel = PixelAt(frame, ScreenOf(square->gameObject()));
        if (pixel.r != backdrop.r || pixel.g != backdrop.g || pixel.b != backdrop.b) ++drawn;
    }
    EXPECT_EQ(drawn, 36);
}

TEST_F(BattleSceneTest, ThePauseButtonOpensThePauseDialogAboveTheDimmerAndATapOnTheDimmerResumes) {
    ASSERT_TRUE(Open());
    ASSERT_TRUE(UntilReady());
    engine::Pointer::Tap(ScreenOf(scene->pauseButton->gameObject()));
    Frames(30);
    PauseDialog* dialog = PauseDialog::currentDialog.Get();
    ASSERT_NE(dialog, nullptr);
    const engine::Pixmap frame = engine::Renderer::Current().ReadFrame();
    // The panel's middle is lighter than the dimmed board beside it.
    const engine::Rgba panel = PixelAt(frame, ScreenOf(dialog->gameObject()));
    const engine::Rgba dimmed = PixelAt(frame, {6, HEIGHT / 2.0f});
    EXPECT_GT(panel.r + panel.g + panel.b, dimmed.r + dimmed.g + dimmed.b + 60);

    engine::Pointer::Tap({6, 6});
    Frames(30);
    EXPECT_EQ(PauseDialog::currentDialog.Get(), nullptr);
}

TEST_F(BattleSceneTest, AfterAWinTheNextLevelStartsAndTheSaveHoldsTheWinAfterALossTheSameLevelAgain) {
    ASSERT_TRUE(Open());
    ASSERT_TRUE(UntilReady());
    CombatSeams::OnWin();
    CombatSeams::OnWin();
    Seconds(MenuSeams::CONTINUE_DELAY + 0.5);
    ASSERT_TRUE(UntilReady());
    EXPECT_EQ(LevelName(), "Level_1_1_2");
    EXPECT_FALSE(scene->battle->gameOver);
    EXPECT_EQ(MenuSeams::current->levelsWon, 1);
    const auto saved = UserDataManager::Deserialize(
        engine::Files::ReadAll(engine::Files::PersistentDataPath() + "/user.dat"));
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->GetCompletedLevel("Level_1_1_1"));

    CombatSeams::OnLose();
    Frames(1);
    // Once a level has ended nothing of it runs on.
    EXPECT_TRUE(AnimationManager::instance()->rootPendingActions.empty());
    EXPECT_TRUE(Timer::instance()->actions.empty());
    Seconds(MenuSeams::CONTINUE_DELAY + 0.5);
    ASSERT_TRUE(UntilReady());
    EXPECT_EQ(LevelName(), "Level_1_1_2");
    EXPECT_EQ(MenuSeams::current->levelsLost, 1);
}

TEST_F(BattleSceneTest, TheMaintainersOptionStartsAnyLevelByNameOrNumberAndRefusesAnUnknownOne) {
    ASSERT_TRUE(Open("3"));
    ASSERT_TRUE(UntilReady());
    EXPECT_EQ(LevelName(), scene->content->gameData.GetLevelDataForLevelIndex(2)->name);
    EXPECT_EQ(MenuSeams::FindLevel("Level_1_1_2"), scene->content->gameData.GetLevelDataForLevelIndex(1));
    EXPECT_EQ(MenuSeams::FindLevel("no such level"), nullptr);
    EXPECT_EQ(MenuSeams::FindLevel("0"), nullptr);
}

}  // namespace
