// The game's battle scene on the shipped content, headless on real frames: it opens on the save record's
// next level with the chosen team, draws the board, answers the pause button through the hit testing,
// and the menus' stand-ins carry the game on after a win or a loss.
#include <gtest/gtest.h>

#include "tests/game/battle/combat/BattleSceneFixture.h"

namespace {

using BattleSceneTest = BattleSceneFixture;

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

TEST_F(BattleSceneTest, AScriptedPlayerWinsTheFirstLevelByDrawingHintLinksAndPausingOnce) {
    ASSERT_TRUE(Open());
    ASSERT_TRUE(UntilReady());
    PlayByHints(300, 4);
    EXPECT_GT(linksDrawn, 0);
    EXPECT_EQ(MenuSeams::current->levelsLost, 0);
    ASSERT_EQ(MenuSeams::current->levelsWon, 1) << "after " << linksDrawn << " links";
    const auto saved = UserDataManager::Deserialize(
        engine::Files::ReadAll(engine::Files::PersistentDataPath() + "/user.dat"));
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->GetCompletedLevel("Level_1_1_1"));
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
