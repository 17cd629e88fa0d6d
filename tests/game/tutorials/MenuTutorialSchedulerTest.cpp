// The menu-tutorial scheduler in the whole game, each case from a save on disk and read back from it: the
// repair of a lost early reward (its bot, experience and wrenches, in one save), the onboarding's flag
// from three levels on, the backup reminder, the bodies-button tip, the upgrade offers of the team editor
// and of the team choice before a level, and the upgrade lesson with what a stop from elsewhere gives back.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Surface.h"
#include "game/content/CharacterSpecies.h"
#include "game/menus/ChangeTeamEntry.h"
#include "game/menus/ChangeTeamView.h"
#include "game/menus/InfoTemplates.h"
#include "game/menus/InfoView.h"
#include "game/menus/InfoViewPage.h"
#include "game/menus/LevelEntry.h"
#include "game/menus/LevelPreviewDialog.h"
#include "game/menus/MapView.h"
#include "game/menus/NavBar.h"
#include "game/menus/OrganEntry.h"
#include "game/menus/PagedList.h"
#include "game/menus/PreLevelView.h"
#include "game/menus/SelectTeamView.h"
#include "game/menus/TeamBox.h"
#include "game/player/LootType.h"
#include "game/presentation/SwipeListener.h"
#include "game/tutorials/BodiesButtonTutorial.h"
#include "game/tutorials/PlayTutorialLevelsTutorial.h"
#include "game/tutorials/Tutorial1.h"
#include "game/tutorials/UpgradeTutorial.h"
#include "tests/game/tutorials/MenuTutorialFixture.h"

namespace {

constexpr const char* ONBOARDED = "Tutorial_PlayTutorialLevelsTutorial";

class MenuTutorialSchedulerTest : public MenuTutorialFixture {
protected:
    ::MapView* Map() const { return Menu()->mapView.Get(); }
    bool MapSettled() const { return Menu()->currentView.Get() == Map() && !Map()->currentlyAnimating; }
    bool UntilMapSettled() {
        return WaitFor([this] { return MapSettled(); });
    }
    // The starter bot can go up a level with the spare parts given.
    static void GiveStarterParts(UserData& record) {
        record.AddLootQuantity(200, LootType::CARD, std::nullopt, CharacterSpecies::SENTINEL,
                               ColorEnum::Ltblue, -1, std::nullopt);
    }
    // The small dialog showing that text, or none.
    Dialog* OpenDialog(const std::string& text) const {
        for (engine::Object* dialogs : {DialogManager::instance()->dialogsParent.Get(),
                                        DialogManager::instance()->topDialogsParent.Get()})
            for (int i = 0; i < dialogs->childCount(); ++i)
                if (auto* dialog = dialogs->GetChild(i)->GetComponent<Dialog>();
                    dialog && !dialog->gameObject()->isPendingDestroy() && dialog->contentText &&
                    dialog->contentText->text() == text)
                    return dialog;
        return nullptr;
    }
    void TapButton(Dialog* dialog, int index) {
        ASSERT_NE(dialog, nullptr);
        ASSERT_LT(index, static_cast<int>(dialog->buttons.size()));
        // Once it has popped in.
        Seconds(0.5);
        TapOn(dialog->buttons[index].Get());
    }
    // From the map through the navigation bar's team button and the team choice into the editor of team 0.
    ::ChangeTeamView* OpenEditor() {
        TapOn(Menu()->navBar->teamButtonTransform.Get());
        ::SelectTeamView* teams = Menu()->selectTeamView.Get();
        if (!Shown(teams)) return nullptr;
        TapOn(teams->allTeamsParent->GetChild(0));
        Frames(30);
        ::ChangeTeamView* editor = Menu()->changeTeamView.Get();
        return Shown(editor) ? editor : nullptr;
    }
    void TapSort(::ChangeTeamView* editor) {
        TapOn(editor->sortLabel->gameObject()->parent());
        Frames(2);
    }
};

struct RepairCase {
    int32_t xp;
    int32_t wrenches;
    // None: the experience of level 1.
    std::optional<int32_t> xpAfter;
    int32_t wrenchesAfter;
};

class RewardRepairTest : public MenuTutorialSchedulerTest, public testing::WithParamInterface<RepairCase> {};

// One level won and only the starter bot owned: the first level's reward bot went missing. The repair
// brings it back, keeps the larger experience and raises the wrenches before its one save.
TEST_P(RewardRepairTest, ALostEarlyRewardIsRepairedWithOneSave) {
    const RepairCase& c = GetParam();
    SaveProgress(1, 1, [&c](UserData& record) {
        record.xp = c.xp;
        record.currentWrenches = c.wrenches;
    });
    StartGame();
    ASSERT_TRUE(UntilMapSettled());
    const std::shared_ptr<UserData> saved = OnDisk();
    EXPECT_TRUE(saved->HasHero(Tutorial1::REWARD_BOT));
    EXPECT_EQ(saved->xp, c.xpAfter.value_or(LevelData::GetLevelXP(1)));
    EXPECT_EQ(saved->currentWrenches, c.wrenchesAfter) << "raised before the save, so the file has it";
    EXPECT_EQ(
        engine::Log::Count("repairing the lost reward " + std::string(Tutorial1::REWARD_BOT) + " of level 1"),
        1);
}

INSTANTIATE_TEST_SUITE_P(Records, RewardRepairTest,
                         testing::Values(RepairCase{0, 0, std::nullopt, 5}, RepairCase{5000, 9, 5000, 9}));

TEST_F(MenuTutorialSchedulerTest, AnOwnedRewardIsNotRepairedAgain) {
    // One level won and one bot owned, but that bot is the level's reward: the starter went missing,
    // which this repair does not give back, so it neither logs a repair nor saves one.
    SaveProgress(1, 1, [](UserData& record) {
        record.heroes[0]->characterID = Tutorial1::REWARD_BOT;
        record.teams[0]->characterIDs = {Tutorial1::REWARD_BOT};
        record.xp = 3;
    });
    StartGame();
    ASSERT_TRUE(UntilMapSettled());
    EXPECT_EQ(engine::Log::Count("repairing the lost reward"), 0);
    EXPECT_TRUE(
        engine::Log::Contains("the reward " + std::string(Tutorial1::REWARD_BOT) + " of level 1 is owned"));
    EXPECT_EQ(OnDisk()->xp, 3);
    EXPECT_EQ(OnDisk()->heroes.size(), 1u);
}

TEST_F(MenuTutorialSchedulerTest, WithoutALevelTutorialToRepairFromNothingChangesOnDisk) {
    // Eight levels and five bots: no level tutorial is registered for level 8.
    SaveProgress(8, 5, [](UserData& record) {
        record.AddFlag(ONBOARDED);
        record.xp = 3;
    });
    StartGame();
    ASSERT_TRUE(UntilMapSettled());
    EXPECT_TRUE(engine::Log::Contains("no reward to repair after 8 levels"));
    const std::shared_ptr<UserData> saved = OnDisk();
    EXPECT_EQ(saved->heroes.size(), 5u);
    EXPECT_EQ(saved->xp, 3);
    EXPECT_EQ(saved->currentWrenches, 0);
}

TEST_F(MenuTutorialSchedulerTest, FromThreeLevelsTheOnboardingIsOnlyMarkedDone) {
    SaveProgress(3, 4);
    StartGame();
    ASSERT_TRUE(UntilMapSettled());
    EXPECT_EQ(RunningId(), "");
    EXPECT_TRUE(OnDisk()->HasFlag(ONBOARDED));
    EXPECT_FALSE(Map()->blockPlaying) << "the scheduler gives map play back";
}

TEST_F(MenuTutorialSchedulerTest, AfterTenLevelsTheBackupReminderIsWrittenOnce) {
    SaveProgress(11, 5, [](UserData& record) { record.AddFlag(ONBOARDED); });
    StartGame();
    ASSERT_TRUE(UntilMapSettled());
    EXPECT_TRUE(OnDisk()->HasFlag(UserData::USERFLAG_BACKUP_REMINDER));
    const int flags = static_cast<int>(OnDisk()->flags.size());
    // A later check on the map adds nothing.
    TapOn(Menu()->navBar->homeButtonTransform.Get());
    TapOn(Menu()->navBar->mapButtonTransform.Get());
    ASSERT_TRUE(UntilMapSettled());
    EXPECT_EQ(static_cast<int>(OnDisk()->flags.size()), flags);
}

TEST_F(MenuTutorialSchedulerTest, AfterFifteenLevelsTheBodiesButtonIsShownOnceAndTheSchedulerRunsAgain) {
    SaveProgress(15, 5, [](UserData& record) {
        record.AddFlag(ONBOARDED);
        record.AddFlag(UserData::USERFLAG_BACKUP_REMINDER);
    });
    StartGame();
    ASSERT_TRUE(WaitFor([this] { return MapSettled() && RunningId() == BodiesButtonTutorial::ID; }));
    EXPECT_EQ(DialogText(), "Return to previous levels using this button");
    Shot("bodies_button");
    ASSERT_EQ(Arrows().size(), 1u);
    EXPECT_EQ(ArrowLabel(), "Tap");
    EXPECT_EQ(Dimmers(), 1);
    EXPECT_FALSE(Map()->blockPlaying);
    TapAnywhere();
    EXPECT_EQ(RunningId(), "");
    EXPECT_EQ(Dimmers(), 0);
    EXPECT_TRUE(Arrows().empty());
    EXPECT_TRUE(OnDisk()->HasFlag("Tutorial_BodiesButtonTutorial"));
    EXPECT_EQ(engine::Log::Count("checking the menu tutorials"), 2) << "its end runs the scheduler again";
    // Never again.
    TapOn(Menu()->navBar->homeButtonTransform.Get());
    TapOn(Menu()->navBar->mapButtonTransform.Get());
    ASSERT_TRUE(UntilMapSettled());
    EXPECT_EQ(RunningId(), "");
}

TEST_F(MenuTutorialSchedulerTest, TheEditorOffersTheUpgradeLessonAtMostEvery900Seconds) {
    SaveProgress(6, 5, [](UserData& record) {
        record.AddFlag(ONBOARDED);
        GiveStarterParts(record);
    });
    StartGame();
    ASSERT_TRUE(UntilMapSettled());
    ::ChangeTeamView* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    const std::string offer = TutorialManager::UPGRADE_OFFER_TEXT;
    TapSort(editor);
    Dialog* dialog = OpenDialog(offer);
    ASSERT_NE(dialog, nullptr) << "the first offer of a run is not held back";
    TapButton(dialog, 0);
    EXPECT_EQ(OpenDialog(offer), nullptr) << "Later only closes it";
    EXPECT_EQ(RunningId(), "");

    struct Step {
        int64_t later;
        bool offered;
    };
    for (const Step& step : {Step{900, false}, Step{1, true}}) {
        SCOPED_TRACE(step.later);
        now += step.later;
        TapSort(editor);
        EXPECT_EQ(OpenDialog(offer) != nullptr, step.offered);
    }
    TapButton(OpenDialog(offer), 1);
    EXPECT_EQ(RunningId(), UpgradeTutorial::ID);
}

struct PromptCase {
    int completed;
    bool offered;
};

class UpgradePromptTest : public MenuTutorialSchedulerTest, public testing::WithParamInterface<PromptCase> {};

// The team choice before a level offers the lesson from nine completed levels on, for a team with an
// upgradeable bot; its "Yes" opens the editor on that team and the lesson, which ends with the upgrade
// saved and the page given back; a stop from elsewhere in its third step gives the page back too.
TEST_P(UpgradePromptTest, TheTeamChoiceBeforeALevelOffersTheLessonFromNineLevels) {
    const PromptCase& c = GetParam();
    SaveProgress(c.completed, 5, [](UserData& record) {
        record.AddFlag(ONBOARDED);
        GiveStarterParts(record);
    });
    StartGame();
    ASSERT_TRUE(UntilMapSettled());
    LevelEntry* next = nullptr;
    for (OrganEntry* organ : Map()->organEntries())
        for (int slot = 0; slot < organ->slotCount(); ++slot)
            if (LevelEntry* entry = organ->EntryAt(slot); entry && entry->levelData == Level(c.completed + 1))
                next = entry;
    ASSERT_NE(next, nullptr);
    TapOn(next);
    TapOn(Map()->levelPreviewDialog->GetComponent<LevelPreviewDialog>()->playButton.Get());
    ::PreLevelView* preLevel = Menu()->preLevelView.Get();
    ASSERT_TRUE(Shown(preLevel));
    TapOn(preLevel->GetComponent<::SelectTeamView>()->allTeamsParent->GetChild(0));
    const std::string offer = "One of these nanobots can be <b>UPGRADED</b>. Learn how?";
    Dialog* dialog = OpenDialog(offer);
    ASSERT_EQ(dialog != nullptr, c.offered);
    if (!c.offered) {
        EXPECT_TRUE(WaitFor([this] { return LevelManager::instance()->levelData != nullptr; }));
        return;
    }
    TapButton(dialog, 1);
    ::ChangeTeamView* editor = Menu()->changeTeamView.Get();
    ASSERT_TRUE(Shown(editor));
    ASSERT_EQ(RunningId(), UpgradeTutorial::ID);
    // The badge's code shows as an icon.
    EXPECT_EQ(DialogText().rfind("Find a nanobot with an upgrade badge ", 0), 0u) << DialogText();
    EXPECT_TRUE(editor->mustUpgrade);

    // The starter bot's card, then its information page.
    ChangeTeamEntry* card = editor->heroToEntry.at(Record().heroes.front().get()).Get();
    ASSERT_NE(card, nullptr);
    TapOn(card);
    EXPECT_EQ(DialogText(), "Tap <b>INFO</b>");
    TapOn(card->gameObject()->FindChild("Info"));
    InfoView* info = Menu()->infoView.Get();
    ASSERT_TRUE(Shown(info));
    EXPECT_EQ(DialogText(), "Tap <b>UPGRADE</b> to improve this nanobot!");
    EXPECT_FALSE(editor->mustUpgrade);
    InfoViewPage* page = info->pagedList->currentPage->GetComponentInChildren<InfoViewPage>(true);
    SwipeListener* swipe = info->pagedList->GetComponent<SwipeListener>();
    engine::Button* vignette = DialogManager::instance()->vignetteEffect->GetComponent<engine::Button>();
    EXPECT_FALSE(Shown(page->closeButton.Get()));
    EXPECT_TRUE(swipe->locked);
    EXPECT_FALSE(vignette->interactable());
    ASSERT_EQ(Arrows().size(), 1u);
    Shot("upgrade_page");

    // A stop from elsewhere gives everything back (an upgrade then is no lesson's any more).
    Tutorials()->StopTutorial();
    EXPECT_TRUE(Shown(page->closeButton.Get()));
    EXPECT_FALSE(swipe->locked);
    EXPECT_TRUE(vignette->interactable());
    EXPECT_FALSE(editor->mustUpgrade);
    EXPECT_FALSE(OnDisk()->HasFlag("Tutorial_UpgradeTutorial"));

    // Run again to its end: the upgrade marks it done on disk and unlocks the page.
    Tutorials()->StartTutorial(Tutorials()->upgradeTutorial.get());
    Tutorials()->TriggerTutorialStep(TutorialTrigger::TAP_ANIMAL);
    Tutorials()->TriggerTutorialStep(TutorialTrigger::TAP_INFO);
    EXPECT_FALSE(Shown(page->closeButton.Get()));
    const auto* above = StepDialog()->GetComponent<engine::Surface>();
    ASSERT_NE(above, nullptr) << "the instruction draws over the page";
    EXPECT_EQ(above->sortingLayerName(), info->GetComponent<engine::Surface>()->sortingLayerName());
    EXPECT_GT(above->sortingOrder(), InfoTemplates::OVERLAY_SORTING_ORDER);
    TapOn(page->upgradeButton.Get());
    // The upgrade is reported once its parts have flown.
    EXPECT_TRUE(WaitFor([this] { return RunningId().empty(); }));
    EXPECT_TRUE(OnDisk()->HasFlag("Tutorial_UpgradeTutorial"));
    EXPECT_EQ(OnDisk()->heroes.front()->level, 2);
    EXPECT_FALSE(swipe->locked);
    EXPECT_TRUE(page->closeButton->gameObject()->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Levels, UpgradePromptTest,
                         testing::Values(PromptCase{8, false}, PromptCase{9, true}));

}  // namespace
