// The level preview: the boss, the goal rows of a campaign level, the difficulty rows of an event level,
// the play button's ways into a level and the invite flow.
#include <string>
#include <vector>

#include "game/content/CharacterData.h"
#include "game/player/UserEventLevelData.h"
#include "game/tutorials/Tutorial.h"
#include "tests/game/menus/MapFixture.h"

namespace {

class LevelPreviewDialogTest : public MapFixture {
protected:
    LevelPreviewDialogTest() {
        Complete(6);
        ShowMap(body(0));
        // A level start waits behind the interstitial of levels 2 to 4 for the whole test.
        engine::PublishingService::Current().interstitialSeconds = 1e6;
    }
    ~LevelPreviewDialogTest() override { TimeManager::SetDeviceClock(nullptr); }

    // Opens the preview of a level as a node's tap does.
    void Open(LevelData* level) {
        map->LoadLevelPreviewDialog(level);
        Frames(1);
    }
    std::vector<engine::Object*> Rows() const {
        std::vector<engine::Object*> rows;
        for (int i = 0; i < preview->starsParent->childCount(); ++i)
            rows.push_back(preview->starsParent->GetChild(i));
        return rows;
    }
    std::string PlayLabel() const {
        return preview->playButton->GetComponentInChildren<engine::Text>(true)->text();
    }
    // The rotation's open event level, with the clock set inside its first hour.
    LevelData* OpenEventLevel() {
        const int64_t open = int64_t{EventLevelManager::LEVEL_FREQUENCY} * 250000 + 60;
        TimeManager::SetDeviceClock([open] { return TimeManager::FromUnix(open); });
        events->RefreshEvents();
        return events->currentEventLevelData;
    }

    // The level the team choice opened for; none while it is closed.
    LevelData* TeamChoiceLevel() const {
        PreLevelView* view = menu->preLevelView.Get();
        return view && view->gameObject()->activeInHierarchy() ? view->levelData : nullptr;
    }
};

TEST_F(LevelPreviewDialogTest, ACampaignLevelShowsItsBossAndItsGoals) {
    LevelData* level = Level(7);
    users->userData->levelsCompleted.back() = std::make_shared<UserLevelData>(level->name);
    users->userData->levelsCompleted.back()->starIndices = {1};
    Open(level);
    EXPECT_EQ(preview->levelName->text(), "7");
    const CharacterData* boss = level->GetBoss();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(preview->bossName->text(), boss->displayName);
    EXPECT_EQ(preview->bossImage->sprite(), boss->image());
    EXPECT_FLOAT_EQ(preview->bossImage->transform().localPosition().y,
                    CharacterData::RarityToLevelPreviewOffset(boss->rarity));
    EXPECT_NE(preview->ringImage->sprite(), nullptr);

    std::vector<engine::Object*> rows = Rows();
    ASSERT_EQ(rows.size(), level->stars.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        auto* row = rows[i]->GetComponent<LevelDifficultyUI>();
        EXPECT_EQ(row->descriptionText->text(), level->stars[i].description()) << i;
        EXPECT_EQ(row->starImage->sprite() == SpriteReferencesManager::GetSprite("filledStarPreview"), i == 1)
            << i;
    }
    EXPECT_FLOAT_EQ(preview->starsParent->transform.size().y, rows.size() * MapTemplates::STAR_ROW_HEIGHT);
    EXPECT_EQ(PlayLabel(), "Play") << "a campaign level leaves the label as it is";

    // One goal: no rows, and the holder keeps its size.
    map->HideLevelPreviewDialog();
    const std::vector<StarData> goals = level->stars;
    level->stars.resize(1);
    Open(level);
    EXPECT_TRUE(Rows().empty());
    EXPECT_FLOAT_EQ(preview->starsParent->transform.size().y, goals.size() * MapTemplates::STAR_ROW_HEIGHT);
    level->stars = goals;
}

TEST_F(LevelPreviewDialogTest, AnEventLevelListsTheDifficultiesPlayedAndTheNextOne) {
    LevelData* event = OpenEventLevel();
    ASSERT_NE(event, nullptr);
    struct Case {
        // The save record's difficulty to play next; -1 for an event level never played.
        int next;
        std::vector<std::string> rows;
        const char* label;
    };
    const Case cases[] = {
        {-1, {"Normal: Ready"}, "Play Normal"},
        {0, {"Normal: Ready"}, "Play Normal"},
        {1, {"Normal: Complete", "Hard: Ready"}, "Play Hard"},
        {2, {"Normal: Complete", "Hard: Complete", "Feverish: Ready"}, "Play Feverish"},
        {3, {"Normal: Complete", "Hard: Complete", "Feverish: Complete"}, "Play Feverish"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.next);
        users->userData->eventLevelsCompleted.clear();
        if (c.next >= 0) {
            auto played = std::make_shared<UserEventLevelData>(event->name);
            played->difficultyToPlayNext = c.next;
            users->userData->eventLevelsCompleted.push_back(played);
        }
        preview->levelData = event;
        preview->RefreshUI();
        std::vector<std::string> rows;
        for (engine::Object* row : Rows())
            rows.push_back(row->GetComponent<LevelDifficultyUI>()->descriptionText->text());
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(PlayLabel(), c.label);
        EXPECT_EQ(preview->levelName->text(), event->displayName);
        EXPECT_TRUE(preview->playButton->activeSelf());
        EXPECT_EQ(preview->triesLeftText->text(), "");
    }
    // Another event level than the open one: no play button, and play does nothing.
    LevelData* other =
        data().eventLevels.front() == event ? data().eventLevels.back() : data().eventLevels.front();
    preview->levelData = other;
    preview->RefreshUI();
    EXPECT_FALSE(preview->playButton->activeSelf());
    preview->HandlePlay();
    EXPECT_EQ(TeamChoiceLevel(), nullptr);
}

TEST_F(LevelPreviewDialogTest, PlayLeadsToTheTeamChoiceOrStraightIntoATutorialLevel) {
    Open(Level(7));
    Tap(preview->playButton.Get());
    EXPECT_FALSE(map->levelPreviewDialog->activeSelf());
    EXPECT_EQ(TeamChoiceLevel(), Level(7));
    ASSERT_EQ(dialogs->blurStack.size(), 1u) << "the team choice's own dimmer, the preview's gone";
    menu->HidePreLevelView();

    // A level whose tutorial hides team choice starts at once (here behind its interstitial).
    auto lesson = std::make_shared<Tutorial>();
    lesson->hideTeamSelection = true;
    tutorials->tutorialsByLevelNum[3] = lesson;
    Open(Level(3));
    BeginTimeline();
    Tap(preview->playButton.Get());
    Collect();
    EXPECT_TRUE(TimeOf("TAP_LEVEL"));
    EXPECT_EQ(TeamChoiceLevel(), nullptr);
    EXPECT_EQ(engine::PublishingService::Current().shownAds(),
              std::vector<std::string>{MainMenu::AD_START_LEVEL});
    tutorials->tutorialsByLevelNum.erase(3);

    // The open event level: the preview stays open under the team choice.
    LevelData* event = OpenEventLevel();
    Open(event);
    Tap(preview->playButton.Get());
    EXPECT_TRUE(map->levelPreviewDialog->activeSelf());
    EXPECT_EQ(TeamChoiceLevel(), event);
}

TEST_F(LevelPreviewDialogTest, InvitingFriendsIsAFeatureComingSoon) {
    auto dialogText = [this] {
        Dialog* shown = nullptr;
        for (Dialog* d : dialogs->dialogsParent->GetComponentsInChildren<Dialog>()) shown = d;
        return shown;
    };
    preview->ShowInviteFriends();
    Frames(1);
    Dialog* invite = dialogText();
    ASSERT_NE(invite, nullptr);
    EXPECT_EQ(invite->contentText->text(), "<b>Friends give you bonus chances to beat events</b>");
    EXPECT_TRUE(engine::Log::Contains("Logged metric: InviteFriendsFlow Show"));
    ASSERT_EQ(invite->buttons.size(), 2u);
    Tap(invite->buttons[1]->gameObject());
    Frames(1);
    EXPECT_TRUE(engine::Log::Contains("Logged metric: InviteFriendsFlow StartInvite"));
    Dialog* soon = dialogText();
    ASSERT_NE(soon, nullptr);
    EXPECT_EQ(soon->contentText->text(), "<b>Feature coming soon!</b>");

    // "Cancel" answers nothing more.
    soon->HandleCloseButton();
    Frames(1);
    engine::Log::ClearCaptured();
    preview->ShowInviteFriends();
    Frames(1);
    Tap(dialogText()->buttons[0]->gameObject());
    Frames(1);
    EXPECT_EQ(dialogText(), nullptr);
    EXPECT_FALSE(engine::Log::Contains("StartInvite"));
}

}  // namespace
