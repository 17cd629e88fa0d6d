/*
 * Shows a goal on a preview row through the row's LevelDifficultyUI: without a row or that
 * component only the debug line is written, and a missing image or text is skipped by itself.
 */
#include "game/menus/MapSeams.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/content/SpriteReferencesManager.h"
#include "game/menus/LevelDifficultyUI.h"

void MapSeams::RefreshStarEntry(engine::Object* row, bool filled, const std::string& description) {
    engine::Log::Debug("[seam] StarEntry.RefreshUI");
    LevelDifficultyUI* parts = row ? row->GetComponent<LevelDifficultyUI>() : nullptr;
    if (!parts) return;
    if (parts->starImage)
        SpriteReferencesManager::SetSprite(filled ? "filledStarPreview" : "emptyStarPreview",
                                           *parts->starImage);
    if (parts->descriptionText) parts->descriptionText->SetText(description);
}
