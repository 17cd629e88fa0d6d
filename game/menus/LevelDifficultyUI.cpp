/*
 * Swaps the star sprite and builds the status text from one flag, skipping a part whose handle is
 * unset.
 */
#include "game/menus/LevelDifficultyUI.h"

#include "game/content/SpriteReferencesManager.h"

void LevelDifficultyUI::RefreshUI(bool filled, const std::string& difficulty) {
    if (starImage)
        SpriteReferencesManager::SetSprite(filled ? "filledStarPreview" : "emptyStarPreview", *starImage);
    if (descriptionText) descriptionText->SetText(difficulty + ": " + (filled ? "Complete" : "Ready"));
}
