/*
 * Draws one cell of the collection book from characterData and heroData, where a null heroData
 * means the player does not own the bot. The frame and background are drawn for both cases; the
 * portrait, name, level and upgrade mark only for an owned bot. Both fields have to be set before
 * RefreshUI, and a tap is passed up to the BookView above.
 */
#include "game/menus/BookEntry.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/board/ColorEnumHelper.h"
#include "game/battle/combat/HeroCropHelper.h"
#include "game/content/CharacterData.h"
#include "game/content/SpriteReferencesManager.h"
#include "game/menus/BookView.h"
#include "game/player/UserData.h"
#include "game/player/UserDataManager.h"
#include "game/player/UserHeroData.h"
#include "game/sequencing/OptionalManager.h"

namespace {

template <class T>
void Show(const engine::Handle<T>& part, bool shown) {
    if (T* live = part.Get()) live->gameObject()->SetActive(shown);
}

// For handles to an Object, which is switched directly; a component is switched through its
// gameObject().
void Show(const engine::Handle<engine::Object>& part, bool shown) {
    if (engine::Object* live = part.Get()) live->SetActive(shown);
}

}  // namespace

void BookEntry::RefreshUI() {
    if (!characterData) return;
    if (engine::Image* frame = frameImage.Get())
        SpriteReferencesManager::SetSprite(ColorEnumHelper::ColorEnumToString(characterData->color) + "Frame",
                                           *frame);
    const bool owned = heroData != nullptr;
    // Switched on as well as off at each refresh, because cells come from a pool and may last have
    // shown a bot of the other kind.
    Show(levelText, owned);
    Show(levelBG, owned);
    Show(upgradeableIcon, owned);
    Show(nameText, owned);
    Show(maskImage, owned);
    if (engine::Image* background = bgImage.Get())
        SpriteReferencesManager::SetSprite(owned ? "heroBoxBG" : "missingBot", *background);
    // The portrait and texts of an earlier bot may remain set here; they stay unseen because their
    // parts, including the mask around the portrait, were hidden above.
    if (!owned) return;

    if (engine::Image* portrait = image.Get())
        portrait->SetSprite(SpriteReferencesManager::GetCharacterSprite(characterData->name));
    OldCrop(characterData->teamCropXOffset, characterData->teamCropYOffset, characterData->teamCropScale);
    if (auto* crop = GetComponent<HeroCropHelper>()) crop->LoadChangeTeam();
    if (engine::Text* name = nameText.Get()) name->SetText(characterData->displayName);
    if (engine::Text* level = levelText.Get()) level->SetText(std::to_string(heroData->level));
    if (engine::Image* badge = levelBG.Get())
        SpriteReferencesManager::SetSprite("smNumber_" + CharacterData::RarityToKey(characterData->rarity),
                                           *badge);
    const UserDataManager* users = OptionalManager<UserDataManager>();
    const bool upgradeable = users && users->userData && heroData->CanLevelUp(*users->userData, true);
    // Has the final say over the mark, which was switched on above for any owned bot. Without a
    // user record it is hidden.
    Show(upgradeableIcon, upgradeable);
}

void BookEntry::OldCrop(float xOffset, float yOffset, float scale) {
    engine::Image* portrait = image.Get();
    if (!portrait) return;
    portrait->transform().SetAnchoredPosition({xOffset, yOffset});
    // The portrait is kept square: scale 1.5 gives 630 by 630.
    portrait->transform().SetSizeDelta({PORTRAIT_SIZE * scale, PORTRAIT_SIZE * scale});
}

void BookEntry::HandleClick() {
    if (BookView* book = gameObject()->GetComponentInParent<BookView>()) book->HandleClick(this);
}
