// The game's battle on the shipped content, headless on real frames: it opens on the save record's next
// level with the chosen team, draws the board, answers the pause button through the hit testing, and the
// menus carry the game on after a win or a loss.
#include <gtest/gtest.h>

#include "game/tutorials/TutorialManager.h"
#include "tests/game/scenes/BattleSceneFixture.h"

namespace {

using BattleSceneTest = BattleSceneFixture;

TEST_F(BattleSceneTest, AFreshPlayerOpensOnTheFirstLevelsLessonWithTheStarterTeamAndTheBoardIsDrawn) {
    ASSERT_TRUE(Open());
    ASSERT_TRUE(UntilReady());
    EXPECT_EQ(LevelName(), "Level_1_1_1");
    ASSERT_NE(TutorialManager::instance()->tutorial, nullptr);
    EXPECT_EQ(TutorialManager::instance()->tutorial->id, "Tutorial1");
    ASSERT_EQ(scene->team->heroes.size(), 1u);
    EXPECT_EQ(scene->team->heroes[0]->gameCharacter->characterData->name, UserData::STARTER_BOT);
    EXPECT_FALSE(scene->levels->liveEnemies.empty());
    // The lesson's 4 by 4 board, of which its first step shows one row.
    ASSERT_EQ(scene->grid->gridSquares.size(), 16u);
    for (const auto& square : scene->grid->gridSquares) EXPECT_NE(square->state.color, ColorEnum::None);
    // The new record went to the data folder.
    EXPECT_TRUE(engine::Files::Exists(engine::Files::PersistentDataPath() + "/user.dat"));

    // Each square's centre shows its symbol's art, not the backdrop behind the board.
    Frames(1);
    const engine::Pixmap frame = engine::Renderer::Current().ReadFrame();
    const engine::Rgba backdrop = PixelAt(frame, {4, 4});
    int drawn = 0, shown = 0;
    for (const auto& square : scene->grid->gridSquares) {
        if (!square->gameObject()->activeInHierarchy()) continue;
        ++shown;
        const engine::Rgba pixel = PixelAt(frame, ScreenOf(square->gameObject()));
        if (pixel.r != backdrop.r || pixel.g != backdrop.g || pixel.b != backdrop.b) ++drawn;
    }
    EXPECT_EQ(shown, 4);
    EXPECT_EQ(drawn, shown);
}

TEST_F(BattleSceneTest, ThePauseButtonOpensThePauseDialogAboveTheDimmerAndATapOnTheDimmerResumes) {
    PlayTheFirstLevelWithoutItsLesson();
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

// The whole way a player meets the first levels: hint links dragged square by square, the pause button
// once, the starter's charged ability used through its popup; each win written to the save file with
// its stars and experience, its victory picture shown over the dimmer, then the next level.
TEST_F(BattleSceneTest, AScriptedPlayerWinsTheFirstTwoLevelsWithTheStarterTeamAndTheSaveHoldsThem) {
    PlayTheFirstLevelWithoutItsLesson();
    // The second too: its lesson opens on a story that waits for a tap, and has a test of its own.
    TutorialManager::instance()->tutorialsByLevelNum.erase(2);
    ASSERT_TRUE(Open());
    // A busy finger: the starter alone wins the second level in 3 turns of thirty links, not 13 of ten.
    linksPerTurn = 30;
    int xp = 0;
    int usedInBattle = 0;
    for (const char* name : {"Level_1_1_1", "Level_1_1_2"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(UntilReady());
        ASSERT_EQ(LevelName(), name);
        // The first level's crate bots join the starter in team 0 for the second.
        if (xp == 0) {
            ASSERT_EQ(scene->team->heroes.size(), 1u);
        } else {
            ASSERT_GE(scene->team->heroes.size(), 1u);
        }
        if (xp == 0) {
            // A level this short would end before the ability charges: it starts charged here.
            Ability* ability = scene->team->heroes[0]->GetComponent<AbilityUser>()->firstActiveAbility();
            ASSERT_NE(ability, nullptr);
            ability->SetChargeNeeded(0);
        }
        PlayByHints(400, xp == 0 ? 4 : -1, true);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(Over()) << "after " << linksDrawn << " links";
        ASSERT_GT(scene->wall->currentHealth(), 0) << "lost after " << linksDrawn << " links";

        const auto saved = SavedRecord();
        ASSERT_TRUE(saved);
        const auto completed = saved->GetCompletedLevel(name);
        ASSERT_TRUE(completed);
        EXPECT_FALSE(completed->starIndices.empty());
        EXPECT_GT(saved->xp, xp);
        xp = saved->xp;

        // The celebration: the victory picture over the dimmed battle.
        Seconds(1.5);
        engine::Object* victory = VictoryPicture();
        ASSERT_NE(victory, nullptr);
        const engine::Pixmap frame = engine::Renderer::Current().ReadFrame();
        const engine::Rgba shown = PixelAt(frame, ScreenOf(victory) + engine::Vec2{0, 60});
        const engine::Rgba dimmed = PixelAt(frame, {6, HEIGHT / 2.0f});
        EXPECT_GT(shown.r + shown.g + shown.b, dimmed.r + dimmed.g + dimmed.b + 60);
        SaveShot(std::string("win_") + name);

        // Then the rewards screen, and the map's button plays the next level.
        Seconds(4);
        EXPECT_TRUE(BetweenLevels());
        EXPECT_EQ(menu->currentView.Get(), menu->rewardsView.Get());
        usedInBattle += scene->battle->abilitiesUsed;
        PlayOnFromTheMenus();
    }
    EXPECT_GE(abilitiesUsed, 1);
    EXPECT_GE(usedInBattle, 1);
    EXPECT_EQ(engine::Log::Count("OnQuitGame true true"), 2);
    ASSERT_TRUE(UntilReady());
    EXPECT_EQ(LevelName(), "Level_1_1_3");
}

// A level made far too hard falls; the loss dialog stands above the dimmer, nothing of the level runs on,
// "Try Again" starts it afresh at once and "Back" hands over to the menus, which start it again.
TEST_F(BattleSceneTest, ALevelMadeTooHardIsLostAndTryAgainOrBackStartsItAfresh) {
    PlayTheFirstLevelWithoutItsLesson();
    ASSERT_TRUE(Open());
    LevelData* level = scene->levels->levelData;
    level->difficulty *= 200;
    menu->StartGame(level, 0, 0);
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        ASSERT_TRUE(UntilReady());
        PlayByHints(120);
        ASSERT_TRUE(Over());
        ASSERT_LE(scene->wall->currentHealth(), 0);
        Frames(40);
        EXPECT_TRUE(AnimationManager::instance()->rootPendingActions.empty());
        EXPECT_TRUE(Timer::instance()->actions.empty());
        EXPECT_EQ(scene->battle->timerAction, nullptr);

        Dialog* dialog = OpenDialog();
        ASSERT_NE(dialog, nullptr);
        ASSERT_EQ(dialog->buttons.size(), 2u);
        const engine::Pixmap frame = engine::Renderer::Current().ReadFrame();
        const engine::Rgba panel = PixelAt(frame, ScreenOf(dialog->gameObject()));
        const engine::Rgba dimmed = PixelAt(frame, {6, HEIGHT / 2.0f});
        EXPECT_GT(panel.r + panel.g + panel.b, dimmed.r + dimmed.g + dimmed.b + 60);
        if (attempt == 0) SaveShot("loss");

        // "Try Again" the first time, "Back" the second.
        engine::Pointer::Tap(ScreenOf(dialog->buttons[attempt == 0 ? 1 : 0]->gameObject()));
        Frames(30);
        EXPECT_EQ(OpenDialog(), nullptr);
        if (attempt == 0) {
            EXPECT_FALSE(Over());
            EXPECT_FALSE(BetweenLevels());
        } else {
            EXPECT_EQ(menu->currentView.Get(), menu->mapView.Get());
            PlayOnFromTheMenus();
        }
    }
    ASSERT_TRUE(UntilReady());
    EXPECT_EQ(LevelName(), "Level_1_1_1");
    EXPECT_EQ(scene->wall->currentHealth(), scene->wall->maxHealth);
    EXPECT_EQ(engine::Log::Count("OnQuitGame false false"), 1);
}

// The battle's help guide, opened from the pause dialog and left open at a quit, goes with the battle:
// the map's next node takes the tap that plays on.
TEST_F(BattleSceneTest, AHelpGuideLeftOpenAtAQuitGoesWithTheBattleAndTheMapTakesTheTaps) {
    PlayTheFirstLevelWithoutItsLesson();
    ASSERT_TRUE(Open());
    ASSERT_TRUE(UntilReady());
    const auto pauseButton = [this](const char* name) {
        engine::Pointer::Tap(ScreenOf(scene->pauseButton->gameObject()));
        Frames(20);
        PauseDialog* dialog = PauseDialog::currentDialog.Get();
        engine::Object* button =
            dialog ? dialog->gameObject()->FindChild(std::string("Panel/") + name) : nullptr;
        if (button) engine::Pointer::Tap(ScreenOf(button));
        Frames(20);
        return button != nullptr;
    };
    ASSERT_TRUE(pauseButton("Help"));
    ASSERT_NE(scene->dialogs->referenceGuide.Get(), nullptr);
    ASSERT_TRUE(pauseButton("Quit"));
    ASSERT_EQ(menu->currentView.Get(), menu->mapView.Get());
    EXPECT_EQ(scene->dialogs->referenceGuide.Get(), nullptr);
    ASSERT_TRUE(map_play::PlayNextLevel(*menu, [this](int frames) { Frames(frames); }));
    ASSERT_TRUE(UntilReady());
    EXPECT_EQ(LevelName(), "Level_1_1_1");
}

TEST_F(BattleSceneTest, TheMaintainersOptionStartsAnyLevelByNameOrNumberAndRefusesAnUnknownOne) {
    ASSERT_TRUE(Open("3"));
    ASSERT_TRUE(UntilReady());
    EXPECT_EQ(LevelName(), scene->content->gameData.GetLevelDataForLevelIndex(2)->name);
    EXPECT_EQ(MainScene::FindLevel("Level_1_1_2"), scene->content->gameData.GetLevelDataForLevelIndex(1));
    EXPECT_EQ(MainScene::FindLevel("no such level"), nullptr);
    EXPECT_EQ(MainScene::FindLevel("0"), nullptr);
}

}  // namespace
