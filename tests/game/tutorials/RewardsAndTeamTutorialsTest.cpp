// The rewards and team lessons in the whole game: the rewards screen after levels 1, 2, 3 and 6 (and
// nothing shown after 4 and 5), reached as a won level returns to the menus; the team lesson from the
// map through the team choice and the editor of a team shorter than five and back; and what a stop
// from elsewhere gives back.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/Image.h"
#include "game/menus/ChangeTeamEntry.h"
#include "game/menus/ChangeTeamView.h"
#include "game/menus/MapView.h"
#include "game/menus/NavBar.h"
#include "game/menus/RewardEntry.h"
#include "game/menus/RewardsView.h"
#include "game/menus/SelectTeamView.h"
#include "game/player/UserTeamData.h"
#include "game/presentation/EffectsManager.h"
#include "game/tutorials/CollectAnimalsTutorial.h"
#include "game/tutorials/EditTeamTutorial.h"
#include "game/tutorials/Tutorial1.h"
#include "tests/game/tutorials/MenuTutorialFixture.h"

namespace {

using Collect = CollectAnimalsTutorial;
constexpr const char* ONBOARDED = "Tutorial_PlayTutorialLevelsTutorial";

// A level lesson that only deals its reward bots, as the lessons of levels 2 to 6 do.
class RewardLesson : public Tutorial {
public:
    RewardLesson(std::vector<std::string> bots, bool oneCrate) {
        id = "RewardLesson";
        setRewardAnimals = std::move(bots);
        threeRewardsInOneCrate = oneCrate;
    }
};

class RewardsTutorialTest : public MenuTutorialFixture {
protected:
    ::RewardsView* Rewards() const { return Menu()->rewardsView.Get(); }
    // A player who has just won level `levelNum` (the save holds it and two bots more than the levels),
    // back from the battle onto the rewards screen, its crates landed. `bots` replaces the level's
    // rewards.
    void WinAndReturn(int levelNum, std::optional<std::vector<std::string>> bots = std::nullopt,
                      bool oneCrate = false) {
        SaveProgress(levelNum, 1, [levelNum](UserData& record) {
            if (levelNum >= 3) record.AddFlag(ONBOARDED);
            for (const char* id : {"1_CC_retrobot_red", "1_CC_sentinel_purple", "1_CC_verdant_ltblue",
                                   "1_CC_retrobot_green", "1_CC_sentinel_red"})
                if (static_cast<int>(record.heroes.size()) < std::min(levelNum + 1, 5))
                    record.AddHero(std::make_shared<UserHeroData>(id));
        });
        StartGame();
        ASSERT_TRUE(WaitFor([this] { return Menu()->currentView.Get() == Menu()->mapView.Get(); }));
        if (bots)
            Tutorials()->tutorialsByLevelNum[levelNum] = std::make_shared<RewardLesson>(*bots, oneCrate);
        // The battle's return after a win.
        LevelManager::instance()->levelData = Level(levelNum);
        Menu()->OnQuitGame(true, true);
        ASSERT_EQ(Menu()->currentView.Get(), Rewards());
        // The star goals pop in; "Next" drops the crates, whose start on the belt asks for a lesson.
        ASSERT_TRUE(WaitFor(
            [this] {
                if (Shown(Rewards()->starsDoneButton.Get())) TapOn(Rewards()->starsDoneButton.Get());
                return Rewards()->starsDone;
            },
            15));
        Seconds(2.5);
    }
    engine::Object* ClosedCrate() const {
        engine::Object* crates = Rewards()->cratesParent.Get();
        for (int i = 0; i < crates->childCount(); ++i)
            if (auto* image = crates->GetChild(i)->GetComponent<engine::Image>(); image && image->enabled())
                return crates->GetChild(i);
        return nullptr;
    }
    void TapACrate() {
        engine::Object* crate = ClosedCrate();
        ASSERT_NE(crate, nullptr);
        TapOn(crate);
    }
    bool NewBotPageShown() const { return Shown(Menu()->newNanobotView.Get()); }
    // The new bot's page, once it has shown a while, closed by a tap on its dimmer.
    void CloseNewBotPage() {
        ASSERT_TRUE(WaitFor([this] { return NewBotPageShown(); }));
        Seconds(1);
        TapAt({10, 10});
        ASSERT_FALSE(NewBotPageShown());
        Seconds(0.5);
    }
    std::vector<engine::Object*> Cards() const {
        std::vector<engine::Object*> cards;
        engine::Object* parent = Rewards()->newAnimalsParent.Get();
        for (int i = 0; i < parent->childCount(); ++i)
            if (parent->GetChild(i)->GetComponent<RewardEntry>()) cards.push_back(parent->GetChild(i));
        return cards;
    }
    void LeaveWithDone() {
        ASSERT_TRUE(WaitFor([this] { return Shown(Rewards()->doneButton.Get()); }));
        TapOn(Rewards()->doneButton.Get());
        ASSERT_TRUE(WaitFor([this] { return Menu()->currentView.Get() == Menu()->mapView.Get(); }, 15));
    }
};

TEST_F(RewardsTutorialTest, AfterLevelOneACrateIsOpenedAndDoneLeads) {
    WinAndReturn(1);
    ASSERT_EQ(RunningId(), Collect::ID);
    EXPECT_EQ(DialogText(), "Collect new nanobots!");
    ASSERT_EQ(Arrows().size(), 1u);
    EXPECT_EQ(ArrowLabel(), "TAP A CRATE");
    Shot("collect_level1");
    EXPECT_EQ(Arrows()[0]->text->horizontalOverflow(), engine::Text::HorizontalOverflow::Overflow);
    EXPECT_TRUE(ArrowBobs());
    TapACrate();
    EXPECT_TRUE(Arrows().empty());
    EXPECT_EQ(DialogText(), "");
    CloseNewBotPage();
    ASSERT_EQ(Arrows().size(), 1u) << "an arrow at Done";
    EXPECT_EQ(ArrowLabel(), "");
    LeaveWithDone();
    EXPECT_EQ(RunningId(), "") << "the end of the rewards screen stops it";
    EXPECT_TRUE(OnDisk()->HasHero(Tutorial1::REWARD_BOT));
    EXPECT_FALSE(OnDisk()->HasFlag("Tutorial_CollectAnimalsTutorial"));
}

TEST_F(RewardsTutorialTest, AfterLevelTwoTheLeaderChoicePulsesUntilOneIsTapped) {
    WinAndReturn(
        2, std::vector<std::string>{"3_UC1_sentinel_red", "3_UC1_retrobot_green", "3_UC1_sentinel_purple"},
        true);
    ASSERT_EQ(RunningId(), Collect::ID);
    EXPECT_EQ(StepDialog(), nullptr);
    EXPECT_EQ(ArrowLabel(), "TAP A CRATE");
    TapACrate();
    ASSERT_TRUE(WaitFor([this] { return DialogText() == "Vudarar <b>LEADERS</b>! Which one do you want?"; }));
    EXPECT_FALSE(Shown(Rewards()->cratesParent.Get())) << "the crates go as the choice pops out";
    const std::vector<engine::Object*> cards = Cards();
    ASSERT_EQ(cards.size(), 3u);
    for (engine::Object* card : cards) EXPECT_TRUE(engine::Tweens::IsTweening(card->transform));
    Seconds(1);
    TapOn(cards[1]);
    // The pulses stop at once (the chosen card then flies on).
    for (engine::Object* card : cards) EXPECT_EQ(card->transform.localScale().x, 1);
    EXPECT_EQ(RunningId(), "");
}

TEST_F(RewardsTutorialTest, AfterLevelThreeDoneWaitsUntilABotIsTapped) {
    WinAndReturn(
        3, std::vector<std::string>{"1_CC_decimator_red", "1_CC_plasmodo_green", "1_CC_wingspanner_purple"});
    ASSERT_EQ(RunningId(), Collect::ID);
    TapACrate();
    CloseNewBotPage();
    EXPECT_EQ(DialogText(), "Tap a bot to learn more about it");
    EXPECT_EQ(ArrowLabel(), "Tap");
    EXPECT_FALSE(Shown(Rewards()->doneButton.Get()));
    ASSERT_FALSE(Cards().empty());
    Seconds(1);
    TapOn(Cards().front());
    EXPECT_TRUE(Shown(Rewards()->doneButton.Get()));
    EXPECT_EQ(RunningId(), Collect::ID) << "it waits for the map";
}

// A crate of spare parts opened first puts loot first among the revealed: the arrow goes to the bot's
// card, whose tap brings "Done" back.
TEST_F(RewardsTutorialTest, AfterLevelThreeTheArrowPointsAtTheBotsCardNotTheSpareParts) {
    // One crate holds an owned bot, which comes as spare parts: whatever the crates' shuffle gave, that
    // crate is opened first.
    WinAndReturn(3, std::vector<std::string>{"1_CC_decimator_red", "1_CC_retrobot_red"});
    ASSERT_EQ(RunningId(), Collect::ID);
    std::vector<RewardsView::CrateOutcome>& outcomes = Rewards()->outcomes;
    std::stable_partition(outcomes.begin(), outcomes.end(),
                          [](const RewardsView::CrateOutcome& outcome) { return !outcome.kept; });
    ASSERT_FALSE(outcomes.front().kept);
    while (ClosedCrate() && Rewards()->cratesLeftToClick > 0 && !NewBotPageShown()) {
        TapACrate();
        WaitFor([this] { return NewBotPageShown() || !Rewards()->clickedOnCrate; });
    }
    CloseNewBotPage();
    ASSERT_EQ(DialogText(), "Tap a bot to learn more about it");
    engine::Object* revealed = Rewards()->newAnimalsParent.Get();
    ASSERT_GE(revealed->childCount(), 2);
    EXPECT_EQ(revealed->GetChild(0)->GetComponent<RewardEntry>(), nullptr) << "the spare parts come first";
    const std::vector<engine::Object*> cards = Cards();
    ASSERT_EQ(cards.size(), 1u);
    ASSERT_EQ(Arrows().size(), 1u);
    const float apart = Arrows()[0]->gameObject()->transform.position().x - cards[0]->transform.position().x;
    EXPECT_LT(std::abs(apart), cards[0]->transform.rect().width / 2)
        << "the arrow stands over the bot's card";
    EXPECT_FALSE(Shown(Rewards()->doneButton.Get()));
    Seconds(1);
    TapOn(cards[0]);
    EXPECT_TRUE(Shown(Rewards()->doneButton.Get()));
}

TEST_F(RewardsTutorialTest, AfterLevelSixTheLootTipMarksItDoneAsSoonAsItShows) {
    // The level's crate holds a bot the player owns: it comes as spare parts.
    WinAndReturn(6, std::vector<std::string>{"1_CC_retrobot_red"});
    ASSERT_EQ(RunningId(), Collect::ID);
    TapACrate();
    ASSERT_TRUE(
        WaitFor([this] { return DialogText() == "LOOT! This stuff can be used to UPGRADE nanobots."; }));
    EXPECT_TRUE(OnDisk()->HasFlag("Tutorial_CollectAnimalsTutorial"));
    TapAnywhere();
    EXPECT_EQ(RunningId(), "");
    LeaveWithDone();
    // Later rewards screens no longer start it.
    LevelManager::instance()->levelData = Level(6);
    Menu()->OnQuitGame(true, true);
    Seconds(4);
    EXPECT_EQ(RunningId(), "");
}

class IdleRewardsTest : public RewardsTutorialTest, public testing::WithParamInterface<int> {};

TEST_P(IdleRewardsTest, AfterLevelsFourAndFiveItRunsShowingNothingUntilTheScreenEnds) {
    WinAndReturn(GetParam());
    ASSERT_EQ(RunningId(), Collect::ID);
    EXPECT_EQ(StepDialog(), nullptr);
    EXPECT_TRUE(Arrows().empty());
    while (ClosedCrate() && Rewards()->cratesLeftToClick > 0) {
        TapACrate();
        WaitFor([this] {
            if (NewBotPageShown()) Menu()->HideNewNanobotView();
            return !Rewards()->clickedOnCrate;
        });
    }
    EXPECT_EQ(RunningId(), Collect::ID);
    LeaveWithDone();
    // The lesson ends with the screen; the map then tells level 5's story.
    EXPECT_EQ(RunningId(), GetParam() == 5 ? "StoryBody1_5" : "");
}

INSTANTIATE_TEST_SUITE_P(Levels, IdleRewardsTest, testing::Values(4, 5));

// ---- team editing

class EditTeamTutorialTest : public MenuTutorialFixture {
protected:
    ::ChangeTeamView* Editor() const { return Menu()->changeTeamView.Get(); }
    NavBar* Bar() const { return Menu()->navBar.Get(); }
    // Six levels and six bots.
    void StartWithSixBots() {
        SaveProgress(6, 6, [](UserData& record) { record.AddFlag(ONBOARDED); });
        StartGame();
        ASSERT_TRUE(WaitFor([this] { return RunningId() == EditTeamTutorial::ID; }));
    }
    // Through the first steps into the editor, to the use step.
    void ToTheUseStep() {
        EXPECT_EQ(DialogText(), "You have 6 nanobots now!");
        TapAnywhere();
        EXPECT_EQ(DialogText(), "Time to assemble a team!");
        ASSERT_EQ(Arrows().size(), 1u);
        EXPECT_FALSE(ArrowBobs());
        TapOn(Bar()->teamButtonTransform.Get());
        ::SelectTeamView* teams = Menu()->selectTeamView.Get();
        ASSERT_TRUE(Shown(teams));
        EXPECT_EQ(StepDialog(), nullptr);
        EXPECT_EQ(ArrowLabel(), "Tap");
        EXPECT_EQ(Dimmers(), 1);
        TapOn(teams->allTeamsParent->GetChild(0));
        Frames(30);
        ASSERT_TRUE(Shown(Editor()));
        EXPECT_EQ(DialogText(), "<b>TAP</b> your new red nanobot");
        EXPECT_EQ(Dimmers(), 1) << "the team choice's dimmer went; the dialog's stands";
        ChangeTeamEntry* card = Editor()->heroToEntry.at(Editor()->sortedAllHeroes.front().get()).Get();
        TapOn(card);
        EXPECT_EQ(DialogText(), "Tap <b>USE</b> to add it to your team");
        Shot("edit_team_use");
        EXPECT_TRUE(Editor()->mustSwap);
    }
};

class ShortTeamTest : public EditTeamTutorialTest, public testing::WithParamInterface<int> {};

// The swap step points at the last member of a team shorter than five, and at nothing without members.
// The editor fills any team of fewer than five when it loads, so no screen brings a short team to this
// step: the edited team the lesson reads is cut short as the use starts.
TEST_P(ShortTeamTest, TheSwapStepPointsAtTheLastMemberOfAShortTeam) {
    const int members = GetParam();
    StartWithSixBots();
    ToTheUseStep();
    ChangeTeamEntry* card = Editor()->heroToEntry.at(Editor()->sortedAllHeroes.front().get()).Get();
    TapOn(card->useButtonText.Get());
    Editor()->teamHeroes.resize(members);
    Frames(30);
    ASSERT_EQ(DialogText(), "<b>TAP</b> the nanobot you want to replace");
    ASSERT_EQ(static_cast<int>(Editor()->teamHeroes.size()), members);
    if (members == 0) {
        EXPECT_TRUE(Arrows().empty());
        return;
    }
    ChangeTeamEntry* last = Editor()->heroToEntry.at(Editor()->teamHeroes.back().get()).Get();
    ASSERT_EQ(Arrows().size(), 1u);
    EXPECT_EQ(ArrowLabel(), "Tap");
    EXPECT_EQ(Arrows()[0]->text->color(), EditTeamTutorial::REPLACE_LABEL_COLOR);
    EXPECT_TRUE(engine::Tweens::IsTweening(last->image->transform()));
    TapOn(last);
    Frames(60);
    ASSERT_EQ(DialogText(), "Get back to the action!");
    EXPECT_TRUE(OnDisk()->HasFlag("Tutorial_EditTeamTutorial")) << "done once step 7 shows";
    TapOn(Bar()->mapButtonTransform.Get());
    ASSERT_TRUE(WaitFor([this] { return RunningId() == "" && !Menu()->mapView->currentlyAnimating; }));
    EXPECT_EQ(Dimmers(), 0);
    EXPECT_FALSE(engine::Tweens::IsTweening(Bar()->mapButtonTransform->transform));
}

INSTANTIATE_TEST_SUITE_P(Members, ShortTeamTest, testing::Values(2, 0));

TEST_F(EditTeamTutorialTest, AStopFromElsewhereLeavesNoDimmerPulseOrMustSwapBehind) {
    StartWithSixBots();
    ToTheUseStep();
    Tutorials()->StopTutorial();
    EXPECT_FALSE(Editor()->mustSwap);
    EXPECT_EQ(Dimmers(), 0);
    EXPECT_FALSE(EffectsManager::currentPulse);
}

}  // namespace
