// The tips of levels 7, 9, 10, 11 and 14 in the game's battle scene on the shipped content: each waits for
// its wave while the level is played, shows its dialogs with their arrows, and ends on the player's answer;
// a "Try Again" counts the waves from the first again.
#include <gtest/gtest.h>

#include <cmath>

#include "game/battle/combat/Enemy.h"
#include "game/battle/combat/StatusEffect.h"
#include "tests/game/tutorials/LessonSceneFixture.h"

namespace {

class LevelTipsTest : public LessonSceneFixture {
protected:
    // The level of a player who has won the lessons, played until the tip's text shows on that wave.
    void ReachTip(const std::string& level, const std::string& script, int wave, const std::string& text) {
        OwnTheLessonBots(6);
        ASSERT_TRUE(Open(level));
        ASSERT_TRUE(WaitFor([this] { return !ScriptId().empty(); }));
        EXPECT_EQ(ScriptId(), script);
        weakWaves = true;
        ASSERT_TRUE(PlayUntil([this, &text] { return StepText() == text; }, 400)) << Status();
        EXPECT_EQ(scene->levels->currentWave, wave);
        Frames(20);
    }
    int SquaresOf(ColorEnum color) const {
        int count = 0;
        for (const auto& square : scene->grid->gridSquares) count += square->state.color == color ? 1 : 0;
        return count;
    }
    // The link the tip waits for ends it, and the level plays on to the win.
    void LinkAndWin() {
        ASSERT_TRUE(UntilBoardTakesLinks());
        const Link link = PickVisibleLink({});
        ASSERT_FALSE(link.empty());
        Draw(link);
        ASSERT_TRUE(WaitFor([this] { return ScriptId().empty(); })) << Status();
        ASSERT_TRUE(PlayToWin()) << Status();
    }
};

TEST_F(LevelTipsTest, LevelSevenPointsAtTheBombsOnceTheThirdWaveHasArrived) {
    OwnTheLessonBots(6);
    ASSERT_TRUE(Open("Level_1_2_2"));
    weakWaves = true;
    // Bombs left on the board when the third wave comes.
    ASSERT_TRUE(PlayUntil([this] { return scene->levels->currentWave == 2; }, 300)) << Status();
    EXPECT_EQ(ScriptId(), "BombsTutorial");
    for (int col : {1, 4}) scene->grid->GetGridSquare(col, 5)->ChangeColor(ColorEnum::Bomb);
    const std::string story = "Uh oh, <b>BOMBS!</b> Better clear them before they explode.";
    ASSERT_TRUE(UntilStepText(story, 20)) << Status();
    EXPECT_TRUE(DialogShowing());
    EXPECT_TRUE(scene->mouse->suspendInput);
    TapAnywhere();
    ASSERT_TRUE(UntilStepText("Clear bombs by linking <b>THROUGH</b> them"));
    Frames(20);
    EXPECT_GE(SquaresOf(ColorEnum::Bomb), 2);
    EXPECT_EQ(Pointers("FocusArrow").size(), static_cast<size_t>(SquaresOf(ColorEnum::Bomb)));
    EXPECT_FALSE(scene->grid->hintLine->activeSelf());
    SaveShot("tip_bombs");
    LinkAndWin();
}

TEST_F(LevelTipsTest, LevelNineHidesTheBoardAndPointsAtEveryBadbotsColourOnTheSecondWave) {
    ReachTip("Level_1_2_4", "DoubleAttackTutorial", 1,
             "TIP: Nanobots that <b>MATCH</b> the badbot's color get to <b>ATTACK TWICE</b>");
    EXPECT_EQ(VisibleBoard(), Hidden(6, 6));
    // One caption says what the arrows side by side point at.
    std::vector<std::string> captions(scene->levels->GetLiveEnemies().size(), "");
    ASSERT_FALSE(captions.empty());
    captions.front() = "Color";
    EXPECT_EQ(Pointers("FocusArrow"), captions);
    SaveShot("tip_double_attack");
    TapAnywhere();
    EXPECT_TRUE(ScriptId().empty());
    EXPECT_TRUE(AllShow());
    ASSERT_TRUE(PlayToWin()) << Status();
}

TEST_F(LevelTipsTest, LevelTenPointsAtTheStolenSymbolsAtTheEndOfTheFifthWavesArrival) {
    ReachTip("Level_1_2_5", "EmptySpacesTutorial", 4, "Hey! He stole some of the energy symbols!");
    TapAnywhere();
    ASSERT_TRUE(UntilStepText("Clear empty spaces by linking <b>THROUGH</b> them"));
    Frames(20);
    EXPECT_EQ(Pointers("FocusArrow").size(), static_cast<size_t>(SquaresOf(ColorEnum::Empty)));
    // The stolen squares stand out on a lit board: no badbot of the wave darkens it.
    EXPECT_GT(SquaresOf(ColorEnum::Empty), 0);
    EXPECT_FALSE(scene->grid->darkness());
    // The thief's status icons stand side by side, each to be seen and tapped.
    int besides = 0;
    for (const auto& enemy : scene->levels->GetLiveEnemies()) {
        const engine::Object* icons = enemy->statusEffectsParent.Get();
        const engine::Object* last = nullptr;
        for (int i = 0; i < icons->childCount(); ++i) {
            const engine::Object* icon = icons->GetChild(i);
            if (!icon->activeSelf()) continue;
            if (last) {
                EXPECT_GT(std::fabs(ScreenOf(icon).x - ScreenOf(last).x), 20) << icon->name;
                ++besides;
            }
            last = icon;
        }
    }
    EXPECT_GT(besides, 0) << "no badbot shows two status icons";
    SaveShot("tip_empty_spaces");
    LinkAndWin();
}

TEST_F(LevelTipsTest, LevelElevenPulsesTheHelpButtonWithTheActionTreesHeldUntilTheGuideOpens) {
    ReachTip("Level_1_3_1", "HelpButtonTutorial", 1, "TIP: Tap .i?. for help");
    EXPECT_EQ(VisibleBoard(), Hidden(6, 6));
    EXPECT_TRUE(AnimationManager::instance()->paused);
    EXPECT_EQ(Pointers("FocusArrow"), std::vector<std::string>{"Tap"});
    engine::Object* help = scene->battle->helpButton.Get();
    EXPECT_GT(help->transform.localScale().x, 1.05f) << "the help button pulses";
    SaveShot("tip_help_button");
    engine::Pointer::Tap(ScreenOf(help));
    Frames(5);
    EXPECT_TRUE(ScriptId().empty());
    EXPECT_FALSE(AnimationManager::instance()->paused);
    EXPECT_FLOAT_EQ(help->transform.localScale().x, 1);
}

TEST_F(LevelTipsTest, LevelFourteenPointsAtTheFirstBadbotsShieldOnTheFifthWave) {
    ReachTip("Level_1_3_4", "ShieldTutorial", 4, "Tap to see this enemy's <b>SHIELD</b>");
    EXPECT_EQ(VisibleBoard(), Hidden(6, 6));
    EXPECT_EQ(Pointers("FocusArrow"), std::vector<std::string>{"Tap"});
    Enemy* first = scene->levels->GetLiveEnemies().front().Get();
    ASSERT_NE(first->shield, nullptr);
    engine::Object* shield = first->shieldParent.Get();
    EXPECT_GT(shield->transform.localScale().x, 1.05f) << "the shield pulses";
    SaveShot("tip_shield");
    StatusEffect* icon = nullptr;
    for (int i = 0; i < shield->childCount() && !icon; ++i)
        if (auto* shown = shield->GetChild(i)->GetComponent<StatusEffect>();
            shown && shown->gameObject()->activeInHierarchy())
            icon = shown;
    ASSERT_NE(icon, nullptr);
    engine::Pointer::Tap(ScreenOf(icon->gameObject()));
    ASSERT_TRUE(UntilStepText("Make a 4-of-a-Kind link in a <b>STRAIGHT LINE</b> to break this shield"));
    EXPECT_FLOAT_EQ(shield->transform.localScale().x, 1);
    Frames(20);
    TapAnywhere();
    EXPECT_TRUE(ScriptId().empty());
    EXPECT_TRUE(AllShow());
}

TEST_F(LevelTipsTest, TryAgainStartsTheTipAfreshAndItWaitsForTheSecondWaveAgain) {
    const std::string tip = "TIP: Nanobots that <b>MATCH</b> the badbot's color get to <b>ATTACK TWICE</b>";
    ReachTip("Level_1_2_4", "DoubleAttackTutorial", 1, tip);
    TapAnywhere();
    ASSERT_TRUE(UntilBoardTakesLinks());
    // The force field falls.
    scene->wall->Damage(AnimationManager::GetNewRootAction(), scene->wall->currentHealthPlusBonusHealth());
    ASSERT_TRUE(WaitFor([this] { return OpenDialog() != nullptr; }, 10));
    Frames(30);
    SaveShot("tip_lost");
    Dialog* lost = OpenDialog();
    ASSERT_EQ(lost->buttons.size(), 2u);
    engine::Pointer::Tap(ScreenOf(lost->buttons[1]->gameObject()));
    Frames(30);
    ASSERT_TRUE(UntilReady());
    EXPECT_EQ(ScriptId(), "DoubleAttackTutorial");
    EXPECT_EQ(scene->levels->currentWave, 0);
    EXPECT_EQ(StepText(), "");
    ASSERT_TRUE(PlayUntil([this, &tip] { return StepText() == tip; }, 300)) << Status();
    EXPECT_EQ(scene->levels->currentWave, 1);
}

}  // namespace
