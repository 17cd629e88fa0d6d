/*
 * Turns the number of completed levels into a map node's look and its answer to a tap. The count
 * is read afresh from the player's save record on each refresh and tap and compared with the
 * node's zero-based position, so nothing about progress is stored here. RefreshUI also binds
 * HandleClick to the button, so a node that was never refreshed gets no handler from here. Until
 * levelData is set, the refreshes and the tap do nothing.
 */
#include "game/menus/LevelEntry.h"

#include <algorithm>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/battle/combat/LevelData.h"
#include "game/content/SpriteReferencesManager.h"
#include "game/menus/MapView.h"
#include "game/player/UserData.h"
#include "game/player/UserDataManager.h"
#include "game/player/UserLevelData.h"
#include "game/presentation/DialogManager.h"

namespace {

void Place(engine::Image* mark, const LevelEntry::StarPlace& place) {
    if (!mark) return;
    mark->transform().SetAnchoredPosition(place.position);
    mark->transform().SetLocalEulerAngles({0, 0, place.rotation});
}

void ShowSmall(const std::string& content) {
    if (DialogManager* dialogs = DialogManager::instance())
        dialogs->ShowSmall(content, std::string("Okay"), "", true, true, nullptr, true);
}

}  // namespace

int LevelEntry::CompletedCount() {
    UserDataManager* users = UserDataManager::instance();
    return users ? static_cast<int>(users->userData->levelsCompleted.size()) : 0;
}

// Zero-based, to compare directly with the completed count: level 5 is at 4, done when the count
// exceeds 4 and playable when it is at least 4. An event level's -1 is below any count, so it is
// never locked.
int LevelEntry::Position() const {
    return levelData->isEvent ? -1 : levelData->GetLevelNum(0) - 1;
}

engine::Image* LevelEntry::IndexToStarImage(int index) const {
    switch (index) {
        case 0:
            return star1.Get();
        case 1:
            return star2.Get();
        case 2:
            return star3.Get();
        default:
            return nullptr;
    }
}

void LevelEntry::RefreshUI(const OrganData*, int, const std::optional<std::vector<int>>& hideStarIndices) {
    if (!levelData) return;
    const int c = CompletedCount();
    const int p = Position();
    UserDataManager* users = UserDataManager::instance();
    std::shared_ptr<UserLevelData> completed =
        users ? users->userData->GetCompletedLevel(levelData->name) : nullptr;

    if (image) {
        // The boss look wins over progress. With 4 levels completed, a plain level 4 (position 3)
        // is completedNode and level 5 (position 4) nextNode; a locked level 6 gets nextNode too,
        // under its lock.
        const char* background = levelData->bossOrganStars >= 1 ? "bossNode"
                                 : p < c                        ? "completedNode"
                                                                : "nextNode";
        SpriteReferencesManager::SetSprite(background, *image);
    }
    if (bossStar) bossStar->gameObject()->SetActive(false);
    if (bossStarProgress) bossStarProgress->gameObject()->SetActive(false);

    const bool locked = c < p;
    if (lockImage) lockImage->gameObject()->SetActive(locked);
    if (levelText) {
        levelText->gameObject()->SetActive(!locked);
        if (!locked) levelText->SetText(std::to_string(levelData->GetLevelNum(0)));
    }

    const int goals = static_cast<int>(levelData->stars.size());
    if (goals == 3)
        for (int i = 0; i < 3; ++i) Place(IndexToStarImage(i), THREE_STARS[i]);
    else if (goals == 2)
        for (int i = 0; i < 2; ++i) Place(IndexToStarImage(i), TWO_STARS[i]);
    else if (goals == 1)
        Place(star1.Get(), ONE_STAR);
    // Marks show only on levels the player has completed, one per goal.
    for (int i = 0; i < 3; ++i)
        if (engine::Image* mark = IndexToStarImage(i)) mark->gameObject()->SetActive(completed && goals > i);

    if (starsParent)
        starsParent->transform.SetLocalPosition({0, levelData->bossOrganStars != 0 ? 0.0f : STARS_DROP, 0});

    for (int i = 0; i < 3; ++i) {
        engine::Image* mark = IndexToStarImage(i);
        if (!mark) continue;
        const bool hidden = hideStarIndices && std::find(hideStarIndices->begin(), hideStarIndices->end(),
                                                         i) != hideStarIndices->end();
        const bool filled = completed && completed->FulfilledStar(i) && !hidden;
        SpriteReferencesManager::SetSprite(filled ? "filledStar" : "emptyStar", *mark);
    }

    // However often the node is refreshed, exactly one tap handler stays bound.
    if (auto* button = GetComponent<engine::Button>()) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this] { HandleClick(); });
    }
}

void LevelEntry::RefreshVisibility() {
    if (!levelData) return;
    // Works on one-based numbers: with 4 completed, 4 + 1 >= 5 shows level 5 and hides level 6.
    gameObject()->SetActive(CompletedCount() + 1 >= levelData->GetLevelNum(0));
}

void LevelEntry::HandleClick() {
    if (!levelData) return;
    MapView* map = gameObject()->GetComponentInParent<MapView>();
    // Taps during a map animation are dropped, not queued.
    if (map && map->currentlyAnimating) return;
    // Checked before the lock, so an unconfigured level says so even when it is also out of reach.
    if (!levelData->IsConfigured()) {
        ShowSmall("<b>More levels coming soon!</b>");
        return;
    }
    const int c = CompletedCount();
    if (c >= Position()) {
        // Reported even when the node has no MapView above it; the preview itself needs one.
        MapView::ReportToTutorial(TutorialTrigger::TAP_LEVEL);
        if (map) map->LoadLevelPreviewDialog(levelData);
    } else {
        ShowSmall("<b>Locked! Play level " + std::to_string(c + 1) + " next!</b>");
    }
}
