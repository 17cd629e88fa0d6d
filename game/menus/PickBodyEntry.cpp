/*
 * Fills a body's card by walking its organs and levels once, matching each level by name against
 * the player's completed ones. The same pass yields the star counts and the cleared state. A tap
 * is handed up to the picker.
 */
#include "game/menus/PickBodyEntry.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/combat/LevelData.h"
#include "game/content/BodyData.h"
#include "game/content/OrganData.h"
#include "game/content/SpriteReferencesManager.h"
#include "game/menus/PickBodyView.h"
#include "game/player/UserDataManager.h"

void PickBodyEntry::RefreshUI() {
    if (!bodyData) return;
    if (engine::Text* name = nameText.Get()) name->SetText(bodyData->displayName);
    if (engine::Image* picture = image.Get()) {
        SpriteReferencesManager::SetSprite(bodyData->bodyImage, *picture);
        // The size comes from the sprite, so it is set afterwards.
        picture->SetNativeSize();
    }
    UserDataManager* users = UserDataManager::instance();
    const UserData* record = users ? users->userData.get() : nullptr;
    int earned = 0, total = 0;
    // Stays true until a level without a completion record is met; without user data, any level
    // clears it.
    bool cleared = true;
    for (const OrganData* organ : bodyData->organs) {
        if (!organ) continue;
        for (const LevelData* level : organ->levels) {
            if (!level) continue;
            // Two levels of 3 stars, one completed with 2, give "2/6" and no cleared picture.
            total += static_cast<int>(level->stars.size());
            std::shared_ptr<UserLevelData> done = record ? record->GetCompletedLevel(level->name) : nullptr;
            if (done)
                earned += static_cast<int>(done->starIndices.size());
            else
                cleared = false;
        }
    }
    if (engine::Object* picture = victoryImage.Get()) picture->SetActive(cleared);
    if (engine::Text* stars = starsText.Get())
        stars->SetText(std::to_string(earned) + "/" + std::to_string(total));
}

void PickBodyEntry::HandleClick() {
    if (engine::Object* parent = gameObject()->parent())
        if (PickBodyView* picker = parent->GetComponentInParent<PickBodyView>())
            picker->HandleClick(bodyData);
}
