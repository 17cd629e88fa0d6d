/*
 * Fills the reused preview for levelData and acts on its play button. RefreshUI clears the old
 * rows, shows the boss, then takes one of two paths: star goals for a campaign level, or
 * difficulties, play label and play button visibility for an event level. HandlePlay checks an
 * event's state again rather than relying on what was drawn, then hands over to the main menu,
 * which opens the team choice or starts the level. Both need levelData set first and return
 * without it.
 */
#include "game/menus/LevelPreviewDialog.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/battle/board/LessonRules.h"
#include "game/battle/combat/LevelData.h"
#include "game/content/CharacterData.h"
#include "game/content/SpriteReferencesManager.h"
#include "game/menus/LevelDifficultyUI.h"
#include "game/menus/MainMenu.h"
#include "game/menus/MapView.h"
#include "game/menus/StarEntry.h"
#include "game/player/EventLevelManager.h"
#include "game/player/MetricsManager.h"
#include "game/player/UserData.h"
#include "game/player/UserDataManager.h"
#include "game/player/UserEventLevelData.h"
#include "game/player/UserLevelData.h"
#include "game/presentation/Dialog.h"
#include "game/presentation/DialogManager.h"

namespace {

std::string Lower(std::string text) {
    // std::tolower is undefined for negative values other than EOF, so each character is taken as
    // unsigned char.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

UserData* Player() {
    UserDataManager* users = UserDataManager::instance();
    return users ? users->userData.get() : nullptr;
}

void LogInviteMetric(const std::string& subCategory) {
    if (MetricsManager* metrics = MetricsManager::instance())
        metrics->LogUserMetric("InviteFriendsFlow", 1, subCategory);
}

}  // namespace

engine::Object* LevelPreviewDialog::AddRow() {
    return engine::Instantiate(starEntryPrefab, starsParent.Get());
}

void LevelPreviewDialog::SetRowsHeight(int rows, const engine::Object* row) {
    if (!starsParent || !row) return;
    engine::Transform& holder = starsParent->transform;
    // The row height comes from the last row made, as the rows share one template: 3 rows of
    // height 40 give 120. The width is kept and no spacing is added.
    holder.SetSize({holder.size().x, rows * row->transform.size().y});
}

void LevelPreviewDialog::SetPlayLabel(const std::string& label) {
    if (!playButton) return;
    if (auto* text = playButton->GetComponentInChildren<engine::Text>(true)) text->SetText(label);
}

bool LevelPreviewDialog::IsCurrentEventLevel() const {
    EventLevelManager* events = EventLevelManager::instance();
    if (!events) return false;
    events->RefreshEvents();
    // The rotation is refreshed before the comparison, so that a change of event since the last
    // look is noticed. Addresses are compared, so levelData must be the very object the manager
    // holds.
    return events->currentEventLevelData == levelData;
}

void LevelPreviewDialog::RefreshUI() {
    if (!levelData) return;
    // Undoes the hiding that an event level out of rotation causes at the end, as the dialog is
    // reused.
    if (playButton) playButton->SetActive(true);
    // Walking from the last child down keeps the remaining indices valid as each row is detached.
    if (starsParent)
        for (int i = starsParent->childCount() - 1; i >= 0; --i) {
            engine::Object* row = starsParent->GetChild(i);
            // Gone at once, so that the rows made below are the holder's only children.
            row->Detach();
            engine::Object::Destroy(row);
        }

    if (levelName)
        levelName->SetText(levelData->isEvent ? levelData->displayName
                                              : std::to_string(levelData->GetLevelNum(0)));

    if (const CharacterData* boss = levelData->GetBoss()) {
        if (bossImage) {
            bossImage->SetSprite(boss->image());
            engine::Vec3 at = bossImage->transform().localPosition();
            // The height is set outright, not added to the old one, so repeated refreshes do not
            // move the boss further.
            bossImage->transform().SetLocalPosition(
                {at.x, CharacterData::RarityToLevelPreviewOffset(boss->rarity), at.z});
        }
        if (bossName) bossName->SetText(boss->displayName);
        if (ringImage) SpriteReferencesManager::SetSprite("cameo_" + Lower(boss->GetRarity()), *ringImage);
    } else {
        engine::Log::Warning("level " + levelData->name + " has no boss to show in its preview");
    }

    UserData* player = Player();
    if (!levelData->isEvent) {
        const int goals = static_cast<int>(levelData->stars.size());
        // A level of one goal (winning it) lists none.
        if (goals < 2) return;
        std::shared_ptr<UserLevelData> completed =
            player ? player->GetCompletedLevel(levelData->name) : nullptr;
        engine::Object* row = nullptr;
        for (int i = 0; i < goals; ++i) {
            row = AddRow();
            if (auto* goal = row->GetComponent<StarEntry>())
                goal->RefreshUI(completed && completed->FulfilledStar(i), levelData->stars[i].description(),
                                std::nullopt);
        }
        SetRowsHeight(goals, row);
        return;
    }

    std::shared_ptr<UserEventLevelData> played =
        player ? player->GetCompletedEventLevel(levelData->name) : nullptr;
    // The difficulties completed so far and the one to play next, at most three.
    int rows = 0;
    engine::Object* row = nullptr;
    for (int i = 0; i < static_cast<int>(DIFFICULTY_NAMES.size()); ++i) {
        row = AddRow();
        ++rows;
        // difficultyToPlayNext counts the difficulties done: at 1, Normal is filled, Hard is not,
        // and the loop stops with 2 rows and the label Play Hard. At 3 all rows are filled and the
        // label is Play Feverish. Without a record only Normal is listed.
        const bool filled = played && i < played->difficultyToPlayNext;
        if (auto* difficulty = row->GetComponent<LevelDifficultyUI>())
            difficulty->RefreshUI(filled, DIFFICULTY_NAMES[i]);
        if (!filled || i == static_cast<int>(DIFFICULTY_NAMES.size()) - 1) {
            SetPlayLabel(std::string("Play ") + DIFFICULTY_NAMES[i]);
            break;
        }
    }
    // Set after the loop so that it replaces the difficulty label; without a play record that
    // label stays.
    if (played && played->TriesLeft() == 0) SetPlayLabel("Get more tries");
    if (triesLeftText) triesLeftText->SetText("");
    SetRowsHeight(rows, row);
    if (!IsCurrentEventLevel() && playButton) playButton->SetActive(false);
}

void LevelPreviewDialog::ShowInviteFriends() {
    LogInviteMetric("Show");
    DialogManager* dialogs = DialogManager::instance();
    if (!dialogs) return;
    dialogs->ShowSmall(
        "<b>Friends give you bonus chances to beat events</b>", {"Cancel", "Invite Friends"}, "", true, true,
        [](Dialog* dialog) {
            // Button 1 is Invite Friends, the second label given. The callback captures nothing,
            // so it does not depend on this preview still existing.
            if (dialog->buttonClicked != 1) return;
            LogInviteMetric("StartInvite");
            if (DialogManager* dialogs = DialogManager::instance())
                dialogs->ShowSmall("<b>Feature coming soon!</b>", std::string("Okay"), "", true, true,
                                   nullptr, true);
        },
        true);
}

void LevelPreviewDialog::HandlePlay() {
    if (!levelData) return;
    if (levelData->isEvent) {
        if (!IsCurrentEventLevel()) return;
        UserData* player = Player();
        if (player && player->EventLevelTriesLeft(levelData->name) <= 0) {
            ShowInviteFriends();
            return;
        }
        // The preview stays open over the team choice.
    } else if (MapView* map = gameObject()->GetComponentInParent<MapView>()) {
        map->HideLevelPreviewDialog();
    }

    const LessonRules* tutorial = levelData->GetTutorial();
    // Levels without lesson rules take the team choice too; only rules that hide it go on to start
    // the level.
    if (!tutorial || !tutorial->hideTeamSelection) {
        if (MainMenu* menu = MainMenu::instance()) menu->ShowPreLevelView(levelData);
        return;
    }
    MapView::ReportToTutorial(TutorialTrigger::TAP_LEVEL);
    if (MainMenu* menu = MainMenu::instance())
        menu->StartGame(levelData, 0, levelData->nextEventLevelDifficulty());
}
