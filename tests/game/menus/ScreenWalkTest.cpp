// Every screen a player meets, looked at as the player reads it, at the window's default size and at the
// design size: the start-up screen, the intro, the body picker with the doctor's greeting and gift, the
// map, the first levels with the rewards and their crates, a battle with its pause dialog and help guide;
// from where the road's fifth level left the player, the book dragged to an owned bot's card, the bot's
// page and its upgrade, the team choice, the new team offer, the teams and their editor, home, the gift,
// achievements and settings, and the window resized; every story played to its end by taps, each of its
// lines looked at; every lesson of the first body's levels played by the auto player, each step looked
// at. Every step is a finger's tap through the hit testing; the layout check finds nothing on any screen.
// scripts/screens runs the walks with their screens written out.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>

#include "engine/io/Files.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Surface.h"
#include "engine/ui/Text.h"
#include "game/battle/combat/Enemy.h"
#include "game/menus/AchievementsView.h"
#include "game/menus/BookEntry.h"
#include "game/menus/BookView.h"
#include "game/menus/ChangeTeamView.h"
#include "game/menus/FreeGiftUI.h"
#include "game/menus/FreeUpgradeEntry.h"
#include "game/menus/HomeView.h"
#include "game/menus/InfoTemplates.h"
#include "game/menus/InfoView.h"
#include "game/menus/InfoViewPage.h"
#include "game/menus/LevelUpView.h"
#include "game/menus/NavBar.h"
#include "game/menus/PagedList.h"
#include "game/menus/PickBodyEntry.h"
#include "game/menus/PickBodyView.h"
#include "game/menus/PreloadView.h"
#include "game/menus/RewardEntry.h"
#include "game/menus/RewardsView.h"
#include "game/menus/SelectTeamView.h"
#include "game/menus/SettingsView.h"
#include "game/menus/TeamBox.h"
#include "game/presentation/CustomScaler.h"
#include "game/presentation/ObjectPoolEntry.h"
#include "game/presentation/PresentationTemplates.h"
#include "game/scenes/AutoPlayer.h"
#include "game/tutorials/EditTeamTutorial.h"
#include "game/tutorials/StoryScript.h"
#include "game/tutorials/TutorialManager.h"
#include "tests/game/menus/BookPlay.h"
#include "tests/game/menus/MapPlay.h"
#include "tests/game/menus/OnboardingPlay.h"
#include "tests/game/menus/RewardsPlay.h"
#include "tests/game/menus/ScreenLooks.h"
#include "tests/game/scenes/BattleSceneFixture.h"
#include "tests/game/tutorials/LessonSceneFixture.h"
#include "tests/support/SourceTree.h"

namespace {

struct WindowSize {
    int width;
    int height;
};

class WalkFixture : public BattleSceneFixture {
protected:
    explicit WalkFixture(WindowSize size) : BattleSceneFixture(ThroughStartUpScreen{}), size_(size) {
        engine::Renderer::Current().SetDevice(engine::HeadlessDevice::Create(size.width, size.height));
    }

    engine::Vec2 screen() const {
        return {static_cast<float>(size_.width), static_cast<float>(size_.height)};
    }
    std::string Named(const std::string& screenName) const {
        return screenName + "_" + std::to_string(size_.width);
    }
    // The screen after `seconds` for what moves to come to rest, drawn and looked at.
    void LookAt(const std::string& screenName, double seconds = 0.5, bool battle = false) {
        {
            // Only the frame looked at is drawn: a drawn frame of a large window costs many laid out.
            NotDrawing offWhileSettling;
            Seconds(seconds);
        }
        Frames(1);
        looks.Look(Named(screenName), battle);
    }
    // Frames laid out but not drawn, for the plays between the looks.
    void Undrawn(int count) {
        NotDrawing offBetweenLooks;
        Frames(count);
    }
    std::function<void(int)> frames() {
        return [this](int count) { Undrawn(count); };
    }
    bool WaitFor(const std::function<bool()>& done, double seconds) {
        NotDrawing offWhileWaiting;
        for (double waited = 0; waited < seconds && !done(); waited += kFrame) Frames(1);
        return done();
    }
    static engine::Vec2 Middle(const engine::Object* object) { return book_play::Middle(object); }
    // The game started as the app starts it on the state a stage of the new player's road left (kept
    // beside its test in road/), on the map with the later lessons and the map's lessons seen.
    void StartFromTheRoad(const std::string& stage) {
        engine::Random::Seed(41);
        const std::vector<uint8_t> kept = engine::Files::ReadAll(testing_support::SourceFolder() +
                                                                 "/tests/game/menus/road/" + stage + ".dat");
        ASSERT_FALSE(kept.empty()) << "no saved state " << stage;
        engine::Files::WriteAll(engine::Files::PersistentDataPath() + "/user.dat", kept);
        StartTheGame();
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(menu->currentView.Get(), menu->mapView.Get()) << "the game opens on the map";
        for (int lesson = 2; lesson <= 6; ++lesson)
            TutorialManager::instance()->tutorialsByLevelNum.erase(lesson);
        UserData& record = *UserDataManager::instance()->userData;
        record.AddFlag(std::string(UserData::USERFLAG_TUTORIAL_) + EditTeamTutorial::ID);
        MarkMenuTutorialsSeen(record);
        ASSERT_TRUE(map_play::SettleMap(*menu, frames()));
    }
    void TapMiddle(const engine::Object* object, int frameCount = 2) {
        ASSERT_NE(object, nullptr);
        ASSERT_TRUE(object->activeInHierarchy()) << object->name << " is not shown";
        engine::Pointer::Tap(Middle(object));
        Undrawn(frameCount);
    }
    // A dialog a lesson or story shows, once it has come up; none when none is up.
    const Dialog* LessonDialog() const {
        const Dialog* dialog = TutorialManager::instance()->currentDialog.Get();
        return dialog && dialog->gameObject()->activeInHierarchy() && dialog->mainParent &&
                       dialog->mainParent->activeInHierarchy()
                   ? dialog
                   : nullptr;
    }

    // Through the rewards screen by taps, the screen looked at with its first crate open, and each page
    // or view that comes up over it.
    void ThroughTheRewards(const std::string& level) {
        bool crates = false, page = false, levelUp = false;
        rewards_play::PlayThrough(*menu, [&](int count) {
            Undrawn(count);
            RewardsView* rewards = menu->rewardsView.Get();
            if (!crates && rewards->cratesLeftToClick > 0 && !rewards->clickedOnCrate) {
                for (const RewardEntry* card :
                     rewards->newAnimalsParent->GetComponentsInChildren<RewardEntry>(false))
                    if (card->canClick) crates = true;
                if (crates) LookAt("crates_" + level, 0.3);
            }
            if (!levelUp && menu->levelUpView && menu->levelUpView->gameObject()->activeInHierarchy()) {
                levelUp = true;
                LookAt("level_up", 1.5);
            }
            if (!page && menu->newNanobotView && menu->newNanobotView->gameObject()->activeInHierarchy()) {
                page = true;
                LookAt("new_bot_page_" + level, 1.5);
            }
        });
    }
    void PlayAndWin(const std::string& name) {
        SCOPED_TRACE(name);
        NotDrawing offUntilTheBattleIsReady;
        ASSERT_TRUE(map_play::PlayNextLevel(*menu, frames(), MainScene::FindLevel(name)));
        ASSERT_TRUE(WaitFor([this, &name] { return !BetweenLevels() && LevelName() == name; }, 10));
        ASSERT_TRUE(UntilReady());
    }
    // The battle won by a finger that draws the board's links while every badbot is left 1 health;
    // frames are laid out but not drawn meanwhile. Then the rewards screen is up.
    void WinTheBattle() {
        {
            NotDrawing offWhilePlaying;
            const double start = engine().time();
            while (!Over() && engine().time() - start < 300) {
                for (const auto& enemy : scene->levels->GetLiveEnemies())
                    if (Health* health = enemy ? enemy->GetComponent<Health>() : nullptr;
                        health && health->maxHealth > 1)
                        health->StartGame(nullptr, 1);
                const std::vector<GridSquare*> link =
                    AutoPlayer::TakesLinks(*scene) ? PickLink() : std::vector<GridSquare*>{};
                if (link.size() < 2) {
                    Frames(1);
                    continue;
                }
                Drag(link);
                Frames(20);
            }
        }
        ASSERT_TRUE(Over()) << "after " << linksDrawn << " links";
        ASSERT_TRUE(WaitFor([this] { return BetweenLevels(); }, 20));
        ASSERT_EQ(menu->currentView.Get(), menu->rewardsView.Get());
    }

    ScreenLooks looks;
    WindowSize size_;
};

class ScreenWalkTest : public WalkFixture, public testing::WithParamInterface<WindowSize> {
protected:
    ScreenWalkTest() : WalkFixture(GetParam()) {}
};

TEST_P(ScreenWalkTest, EveryScreenOfTheFirstLevelsShowsWholeAndReadable) {
    engine::Random::Seed(41);
    OpenTheStartUpScreen();
    ASSERT_NE(engine().FindObjectOfType<PreloadView>(), nullptr);
    looks.Look(Named("startup"));
    Frames(1);
    menu = MainMenu::instance();
    scene = engine().FindObjectOfType<BattleScene>();
    ASSERT_NE(menu, nullptr);
    LookAt("intro", 3);

    // The body picker and the doctor's greeting, each line looked at, and the gift bot's page.
    {
        NotDrawing offWhileTheIntroPlays;
        Seconds(PresentationTemplates::INTRO_LENGTH);
    }
    ASSERT_EQ(menu->currentView.Get(), menu->pickBodyView.Get());
    PickBodyEntry* card = menu->pickBodyView->CurrentEntry();
    ASSERT_NE(card, nullptr);
    int line = 0;
    const Dialog* greeted = nullptr;
    EXPECT_EQ(onboarding_play::Follow(
                  *menu, *card,
                  [&](int count) {
                      Undrawn(count);
                      if (const Dialog* dialog = LessonDialog(); dialog && dialog != greeted && count >= 20) {
                          greeted = dialog;
                          Frames(1);
                          looks.Look(Named("greeting_" + std::to_string(++line)));
                      }
                  },
                  [this](InfoViewPage&) { LookAt("gift_bot_page", 0.2); }),
              "");
    ASSERT_EQ(menu->currentView.Get(), menu->mapView.Get());
    LookAt("map", 1);

    // The first level, then its rewards (the lessons have a walk of their own).
    for (int lesson = 1; lesson <= 6; ++lesson)
        TutorialManager::instance()->tutorialsByLevelNum.erase(lesson);
    UserDataManager::instance()->userData->AddFlag(std::string(UserData::USERFLAG_TUTORIAL_) +
                                                   EditTeamTutorial::ID);
    PlayAndWin("Level_1_1_1");
    if (HasFatalFailure()) return;
    LookAt("battle_1", 1, true);
    WinTheBattle();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(WaitFor([this] { return menu->rewardsView->starsDoneButton->activeInHierarchy(); }, 10));
    LookAt("rewards", 1);
    ThroughTheRewards("1");
    ASSERT_TRUE(map_play::SettleMap(*menu, frames()));
    LookAt("map_after_first_win");
    // The map's lessons have tests of their own: from here on the map is the player's.
    MarkMenuTutorialsSeen(*UserDataManager::instance()->userData);
    TutorialManager::instance()->StopTutorial();
    LookAt("map_first_win_settled");

    // The second level: the battle, its pause dialog and the help guide from it; then won.
    for (int lesson = 2; lesson <= 6; ++lesson)
        TutorialManager::instance()->tutorialsByLevelNum.erase(lesson);
    UserDataManager::instance()->userData->AddFlag(std::string(UserData::USERFLAG_TUTORIAL_) +
                                                   EditTeamTutorial::ID);
    PlayAndWin("Level_1_1_2");
    if (HasFatalFailure()) return;
    LookAt("battle", 0.5, true);
    engine::Pointer::Tap(ScreenOf(scene->pauseButton->gameObject()));
    LookAt("pause", 0.5, true);
    PauseDialog* pause = PauseDialog::currentDialog.Get();
    ASSERT_NE(pause, nullptr);
    TapMiddle(pause->gameObject()->FindChild("Panel/Help"));
    LookAt("help_guide", 0.8, true);
    scene->dialogs->HideReferenceGuide();
    Undrawn(30);
    WinTheBattle();
    if (HasFatalFailure()) return;
    ThroughTheRewards("2");
    ASSERT_TRUE(map_play::SettleMap(*menu, frames()));
    std::cout << "[walked] " << looks.screens << " screens, " << looks.problems << " problems" << std::endl;
}

// From where the road's fifth level left the player: the menus between the levels, in two runs.
class MenuWalkTest : public ScreenWalkTest {};

TEST_P(MenuWalkTest, TheBookTheBotPageAndItsUpgradeShowWholeAndReadable) {
    StartFromTheRoad("fifth_level");
    if (HasFatalFailure()) return;
    LookAt("map_fifth_level", 1);

    // Spare parts enough for an upgrade: the book, dragged to an owned bot's card, its page, its upgrade.
    UserData& record = *UserDataManager::instance()->userData;
    for (const auto& hero : record.heroes) {
        const CharacterData* kind = scene->content->gameData.GetCharacterDataById(hero->characterID);
        if (kind)
            record.AddLootQuantity(hero->cardsToLevel(hero->level + 1), LootType::CARD, std::nullopt,
                                   kind->species, kind->color, -1, std::nullopt);
    }
    TapMiddle(menu->navBar->bookButtonTransform.Get());
    LookAt("book");
    BookEntry* upgradeable = book_play::DragToAnUpgradeableCard(*menu, frames());
    ASSERT_NE(upgradeable, nullptr) << "no card of a bot that can be upgraded";
    LookAt("book_dragged");
    TapMiddle(upgradeable->gameObject());
    LookAt("bot_page");
    const engine::Object* shown = menu->infoView->pagedList->currentPage.Get();
    InfoViewPage* page = shown ? shown->GetComponentInChildren<InfoViewPage>() : nullptr;
    ASSERT_NE(page, nullptr);
    TapMiddle(page->upgradeButton.Get());
    ASSERT_TRUE(WaitFor(
        [this] { return menu->upgradeView && menu->upgradeView->gameObject()->activeInHierarchy(); }, 5));
    LookAt("upgrade", InfoTemplates::SHOW_LENGTH + 0.2);
    TapMiddle(menu->upgradeView->GetComponent<InfoViewPage>()->closeButton->gameObject());
    Seconds(0.5);
    std::cout << "[walked] " << looks.screens << " screens, " << looks.problems << " problems" << std::endl;
}

TEST_P(MenuWalkTest, TheTeamsHomeItsGiftAchievementsSettingsAndAResizeShowWholeAndReadable) {
    StartFromTheRoad("fifth_level");
    if (HasFatalFailure()) return;

    // The team choice, a new team's offer and its editor, the teams and team 1's editor.
    ASSERT_TRUE(map_play::OpenTeamChoice(*menu, frames(), MainScene::FindLevel("Level_1_1_3")));
    ASSERT_TRUE(map_play::TeamChoiceOpen(*menu));
    LookAt("team_choice");
    const SelectTeamView* choice = menu->preLevelView->GetComponent<SelectTeamView>();
    int empty = -1;
    for (int i = SelectTeamView::TEAM_COUNT - 1; i >= 0; --i)
        if (choice->allTeamsParent->GetChild(i)->GetComponent<TeamBox>()->empty) empty = i;
    ASSERT_GT(empty, 0);
    TapMiddle(choice->allTeamsParent->GetChild(empty));
    LookAt("new_team_offer", 1);
    Dialog* offer = nullptr;
    for (Dialog* dialog : engine().FindObjectsOfType<Dialog>())
        if (dialog->gameObject()->activeInHierarchy() && dialog->buttons.size() == 2) offer = dialog;
    ASSERT_NE(offer, nullptr);
    TapMiddle(offer->buttons[1]->gameObject());
    ChangeTeamView* editor = menu->changeTeamView.Get();
    ASSERT_EQ(menu->currentView.Get(), editor);
    LookAt("new_team");
    TapMiddle(editor->closeButton.Get());
    ASSERT_EQ(menu->currentView.Get(), menu->selectTeamView.Get());
    LookAt("teams");
    TapMiddle(menu->selectTeamView->allTeamsParent->GetChild(0));
    ASSERT_EQ(menu->currentView.Get(), editor);
    LookAt("team_editor");
    TapMiddle(editor->closeButton.Get());

    // Home, its gift and the bot it raises, achievements and settings.
    TapMiddle(menu->navBar->homeButtonTransform.Get());
    ASSERT_EQ(menu->currentView.Get(), menu->homeView.Get());
    LookAt("home");
    TapMiddle(menu->homeView->freeGiftUI->giftBoxImage.Get());
    LookAt("gift", 1.5);
    std::vector<FreeUpgradeEntry*> cards =
        menu->homeView->choicesParent->GetComponentsInChildren<FreeUpgradeEntry>(false);
    ASSERT_FALSE(cards.empty());
    TapMiddle(cards[0]->gameObject());
    LookAt("gift_upgrade", InfoTemplates::SHOW_LENGTH + 0.2);
    TapMiddle(menu->upgradeView->GetComponent<InfoViewPage>()->closeButton->gameObject());
    LookAt("home_after_gift", 1);
    TapMiddle(menu->homeView->gameObject()->FindChild("Main/AchievementsPreview/SEE ALL"));
    LookAt("achievements");
    TapMiddle(menu->homeView->achievementsPreview->fullAchievementsView->gameObject()->FindChild("Close"));
    Seconds(0.5);
    TapMiddle(menu->homeView->gameObject()->FindChild("Main/SETTINGS"));
    LookAt("settings");
    TapMiddle(menu->homeView->settingsView->gameObject()->FindChild("Close"));

    // The window resized long after the start: the menus refit, and take taps where they now are.
    const WindowSize other = size_.width == 576 ? WindowSize{1152, 2048} : WindowSize{576, 1024};
    engine::Renderer::Current().SetDevice(engine::HeadlessDevice::Create(other.width, other.height));
    Frames(2);
    EXPECT_FLOAT_EQ(menu->mainCanvas->scaleFactor(), other.width / CustomScaler::DESIGN_WIDTH);
    looks.Look(Named("home_resized"));
    TapMiddle(menu->navBar->mapButtonTransform.Get());
    EXPECT_EQ(menu->currentView.Get(), menu->mapView.Get())
        << "the navigation bar takes the tap after the resize";
    LookAt("map_resized");

    std::cout << "[walked] " << looks.screens << " screens, " << looks.problems << " problems" << std::endl;
}

// The stories told after the levels of a range, first to last.
struct StoryLevels {
    WindowSize size;
    int first;
    int last;
};

class StoryWalkTest : public WalkFixture, public testing::WithParamInterface<StoryLevels> {
protected:
    StoryWalkTest() : WalkFixture(GetParam().size) {}
};

TEST_P(StoryWalkTest, EveryStoryIsPlayedToItsEndByTapsWithEachLineWholeOnTheScreen) {
    StartTheGame();
    ASSERT_NE(menu, nullptr);
    if (MovieManager* movies = MovieManager::instance()) movies->StopIntroMovie();
    UserData& record = *UserDataManager::instance()->userData;
    MarkMenuTutorialsSeen(record);
    Seconds(1);
    TutorialManager* tutorials = TutorialManager::instance();
    const GameData& data = scene->content->gameData;
    int told = 0;
    // Only the screens looked at are drawn.
    NotDrawing offBetweenTheLooks;
    for (const auto& [levelNumber, script] : tutorials->storyMomentsByLevelNum) {
        if (levelNumber < GetParam().first || levelNumber > GetParam().last) continue;
        SCOPED_TRACE(script->id);
        // The level just won for the first time, as the battle leaves it for the map.
        record.levelsCompleted.clear();
        for (int i = 0; i < levelNumber; ++i)
            record.AddCompletedLevel(data.GetLevelDataForLevelIndex(i)->name, {0});
        tutorials->StopTutorial();
        // Between two stories the player plays levels: a level's start clears the flying layer.
        FlyingIconManager::DestroyAll();
        menu->MapView(data.GetBodyDataForLevelIndex(levelNumber - 1), false, true);
        Seconds(1);
        MapView* map = menu->mapView.Get();
        ASSERT_NE(map, nullptr);
        map->justFinishedLevelData = data.GetLevelDataForLevelIndex(levelNumber - 1);
        map->lastLevelWasAWin = true;
        map->finishedLevelForFirstTime = true;
        menu->MapView(nullptr, false, false);
        ASSERT_TRUE(WaitFor([&] { return tutorials->tutorial == script.get(); }, 15))
            << "the story does not start";
        // Each line looked at once it is up, then tapped away: a dialog on its panel, a story view in the
        // middle of the screen; a hand-over to the menus ends the story.
        int line = 0;
        bool handedOver = false;
        for (double waited = 0; tutorials->tutorial == script.get() && waited < 90;) {
            const TutorialStep* step = tutorials->currentStep.get();
            const bool tapWaits =
                !script->tutorialSteps.empty() &&
                script->tutorialSteps.front()->trigger == TutorialTrigger::TAP_ANYWHERE_TO_CLOSE;
            if (!step && !tapWaits) {
                Seconds(0.25);
                waited += 0.25;
                continue;
            }
            if (step && step->doneTrigger == TutorialTrigger::NONE) {
                handedOver = true;
                break;
            }
            LookAt(script->id + "_" + std::to_string(++line), 1);
            waited += 1;
            const Dialog* dialog = LessonDialog();
            engine::Pointer::Tap(dialog ? Middle(dialog->mainParent.Get())
                                        : engine::Vec2{screen().x / 2, screen().y / 2});
            Frames(2);
        }
        EXPECT_TRUE(handedOver || tutorials->tutorial != script.get())
            << "the story is still told after " << line << " lines";
        EXPECT_GT(line, 0);
        ++told;
    }
    EXPECT_GT(told, 0);
    std::cout << "[walked] " << looks.screens << " screens, " << looks.problems << " problems" << std::endl;
}

// Every lesson of the first body's levels played by the app's auto player, each of its steps looked at
// once its dialog, bubble and arrows have come up; the player waits while the screen is looked at.
class LessonWalkTest : public LessonSceneFixture,
                       public testing::WithParamInterface<std::tuple<WindowSize, int>> {
protected:
    LessonWalkTest() {
        engine::Renderer::Current().SetDevice(engine::HeadlessDevice::Create(size().width, size().height));
        Frames(2);
    }
    WindowSize size() const { return std::get<0>(GetParam()); }

    ScreenLooks looks;
};

// A step is looked at when it shows a dialog or points an arrow.
bool Shows(const TutorialStep& step) {
    if (step.content && !step.content->empty()) return true;
    for (FocusArrow* arrow : engine::Engine::Current().FindObjectsOfType<FocusArrow>())
        if (arrow->gameObject()->activeInHierarchy() && !arrow->gameObject()->isPendingDestroy()) return true;
    return false;
}

TEST_P(LessonWalkTest, EachLessonStepShowsWholeAndReadable) {
    const int level = std::get<1>(GetParam());
    OwnTheLessonBots(level);
    const LevelData* data = scene->content->gameData.GetLevelDataForLevelIndex(level - 1);
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(Open(data->name));
    const Tutorial* lesson = nullptr;
    ASSERT_TRUE(WaitFor([&] { return (lesson = tutorials()->tutorial) != nullptr; }));
    auto* player = engine::Object::Create("AutoPlayer")->AddComponent<AutoPlayer>();
    player->scene = scene;
    const TutorialStep* seen = nullptr;
    int looked = 0;
    {
        NotDrawing offWhilePlaying;
        for (double waited = 0; !Over() && waited < 600; waited += kFrame) {
            Weaken();
            const TutorialStep* step = tutorials()->currentStep.get();
            Frames(1);
            if (!step || step == seen || tutorials()->currentStep.get() != step) continue;
            seen = step;
            // The dialog glides in and the arrows point after a moment.
            player->SetEnabled(false);
            Seconds(1);
            if (tutorials()->currentStep.get() == step && Shows(*step)) {
                engine::Renderer::Current().drawing = true;
                Frames(1);
                looks.Look(lesson->id + "_" + std::to_string(++looked) + "_" + std::to_string(size().width),
                           true);
                engine::Renderer::Current().drawing = false;
            }
            player->SetEnabled(true);
        }
    }
    EXPECT_TRUE(Over()) << Status();
    std::cout << "[walked] " << looks.screens << " screens, " << looks.problems << " problems" << std::endl;
}

std::string LessonRunName(const testing::TestParamInfo<std::tuple<WindowSize, int>>& info) {
    return "Level" + std::to_string(std::get<1>(info.param)) + "_" +
           std::to_string(std::get<0>(info.param).width) + "x" +
           std::to_string(std::get<0>(info.param).height);
}
const auto BOTH_SIZES = testing::Values(WindowSize{576, 1024}, WindowSize{1152, 2048});

INSTANTIATE_TEST_SUITE_P(Lessons, LessonWalkTest,
                         testing::Combine(BOTH_SIZES, testing::Values(1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 14)),
                         LessonRunName);

// Every story of the game, in runs of levels short enough to be told side by side.
std::vector<StoryLevels> StoryRuns(const std::vector<std::pair<int, int>>& ranges) {
    std::vector<StoryLevels> runs;
    for (WindowSize size : {WindowSize{576, 1024}, WindowSize{1152, 2048}})
        for (auto [first, last] : ranges) runs.push_back({size, first, last});
    return runs;
}
std::string StoryRunName(const testing::TestParamInfo<StoryLevels>& run) {
    return "From" + std::to_string(run.param.first) + "_" + std::to_string(run.param.size.width) + "x" +
           std::to_string(run.param.size.height);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, StoryWalkTest,
    testing::ValuesIn(StoryRuns(
        {{1, 5}, {6, 8}, {9, 12}, {13, 15}, {16, 22}, {23, 30}, {31, 45}, {46, 60}, {61, 80}, {81, 104}})),
    StoryRunName);
INSTANTIATE_TEST_SUITE_P(TheFinale, StoryWalkTest, testing::ValuesIn(StoryRuns({{105, 1000}})), StoryRunName);

std::string SizeName(const testing::TestParamInfo<WindowSize>& size) {
    return std::to_string(size.param.width) + "x" + std::to_string(size.param.height);
}

INSTANTIATE_TEST_SUITE_P(Sizes, MenuWalkTest, BOTH_SIZES, SizeName);
INSTANTIATE_TEST_SUITE_P(Sizes, ScreenWalkTest, BOTH_SIZES, SizeName);

}  // namespace
