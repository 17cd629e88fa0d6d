/*
 * Fills a list with one row per active achievement and switches between the home screen's preview
 * and the full list. The same class plays both parts: the preview has shortListMode set and points
 * to the full list through fullAchievementsView. Showing hides the main view and loads the full
 * list; hiding brings the main view back and reloads the home screen.
 */
#include "game/menus/AchievementsView.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "game/battle/board/GameEngine.h"
#include "game/content/AchievementData.h"
#include "game/content/GameData.h"
#include "game/content/GameDataManager.h"
#include "game/menus/AchievementBox.h"
#include "game/menus/HomeView.h"
#include "game/player/UserDataManager.h"

namespace {

// How near an achievement is to its current step, from 0; the prior progress is not taken off here.
float CompletionRatio(const AchievementData& achievement, const UserData& record) {
    // Progress 30 towards 40 gives 0.75 whatever the step started from. The ratio is not capped,
    // so 60 towards 50 gives 1.2 and sorts ahead of a step just reached.
    const int step = record.GetCurrentAchievementStep(achievement.id);
    const int threshold = achievement.steps[step].threshold;
    if (threshold <= 0) return 1;
    return static_cast<float>(achievement.progress(record)) / static_cast<float>(threshold);
}

}  // namespace

std::vector<const AchievementData*> AchievementsView::SortedActive(const GameData& content,
                                                                   const UserData& record) {
    struct Listed {
        const AchievementData* achievement;
        float ratio;
    };
    // Ratios are worked out once per achievement, before sorting, and only for active ones,
    // because CompletionRatio indexes the current step unchecked. The pointers lead into the
    // content's own list and hold only as long as that list is not changed.
    std::vector<Listed> listed;
    for (const AchievementData& achievement : content.achievements)
        if (achievement.IsActive(record))
            listed.push_back({&achievement, CompletionRatio(achievement, record)});
    std::stable_sort(listed.begin(), listed.end(),
                     [](const Listed& a, const Listed& b) { return a.ratio > b.ratio; });
    std::vector<const AchievementData*> sorted;
    for (const Listed& entry : listed) sorted.push_back(entry.achievement);
    return sorted;
}

void AchievementsView::Load() {
    engine::Object* parent = achievementsParent.Get();
    GameEngine::DestroyChildren(parent);
    GameDataManager* content = GameDataManager::instance();
    UserDataManager* users = UserDataManager::instance();
    if (parent && content && users) {
        for (const AchievementData* achievement : SortedActive(content->gameData, *users->userData)) {
            engine::Object* row = engine::Instantiate(entryPrefab, parent, false);
            if (auto* box = row->GetComponent<AchievementBox>()) {
                // Set before the refresh, which returns at once without it.
                box->data = achievement;
                box->RefreshUI();
            }
            // Counts the parent's children after the row is added, so the second row ends the
            // loop. It relies on the parent having been emptied above.
            if (shortListMode && parent->childCount() >= SHORT_LIST_ROWS) break;
        }
    }
    if (shortListMode) {
        AchievementsView* full = fullAchievementsView.Get();
        if (full && full->gameObject()->activeSelf()) HideFullAchievements();
    }
}

void AchievementsView::ShowFullAchievements() {
    AchievementsView* full = fullAchievementsView.Get();
    if (!full) return;
    if (HomeView* home = gameObject()->GetComponentInParent<HomeView>())
        if (engine::Object* main = home->mainViewParent.Get()) main->SetActive(false);
    full->gameObject()->SetActive(true);
    full->Load();
}

void AchievementsView::HideFullAchievements() {
    // Deactivated before the home screen reloads: a preview that loads while the full list is
    // active calls this method again.
    if (AchievementsView* full = fullAchievementsView.Get()) full->gameObject()->SetActive(false);
    HomeView* home = gameObject()->GetComponentInParent<HomeView>();
    if (!home) return;
    if (engine::Object* main = home->mainViewParent.Get()) main->SetActive(true);
    home->Load();
}
