/*
 * Fills the overlay from the new level alone, deriving both weight figures from UserData, and
 * passes closing on to the main menu; the waiting step is kept here and released here only when
 * another one replaces it.
 */
#include "game/menus/LevelUpView.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/menus/MainMenu.h"
#include "game/player/MetricsManager.h"
#include "game/player/UserData.h"
#include "game/presentation/AudioManager.h"

void LevelUpView::Load(PendingActionPtr step, int32_t level) {
    if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayEffect(audio->clipLevelUp);
    // Loading again with the same step must not release it, hence the comparison.
    if (blockingAction && blockingAction != step) {
        // A new level-up while the last one still waits: the older wait would never end, so it ends now.
        engine::Log::Warning("level-up overlay loaded again before it closed; the earlier wait ends");
        blockingAction->Unblock();
    }
    blockingAction = std::move(step);
    // If the limit were 20 at level 4 and 25 at level 5, reaching level 5 would show 20 and +5.
    const int oldCost = UserData::MaxCostAtLevel(level - 1);
    if (engine::Text* text = levelText.Get()) text->SetText(std::to_string(level));
    if (engine::Text* text = costChangeText.Get())
        text->SetText("+" + std::to_string(UserData::MaxCostAtLevel(level) - oldCost));
    if (engine::Text* text = oldCostText.Get()) text->SetText(std::to_string(oldCost));
    if (MetricsManager* metrics = MetricsManager::instance())
        metrics->LogUserMetric("LevelUp", level, "", "", true);
}

void LevelUpView::HandleClose() {
    if (MainMenu* menu = MainMenu::instance()) menu->HideLevelUpView();
}

void LevelUpView::PlaySound() {
    if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayEffect(audio->clipGetStar);
}
