/*
 * Fills the card of one offered bot and passes its tap on. RefreshUI lets HeroEntry do the shared
 * part first, then adds level, name and badge. HandleClick leaves it to the gift box to accept or
 * ignore the choice.
 */
#include "game/menus/FreeUpgradeEntry.h"

#include <cctype>
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/CharacterData.h"
#include "game/content/SpriteReferencesManager.h"
#include "game/menus/FreeGiftUI.h"
#include "game/menus/HomeView.h"
#include "game/menus/MainMenu.h"
#include "game/player/UserHeroData.h"
#include "game/sequencing/OptionalManager.h"

void FreeUpgradeEntry::RefreshUI() {
    HeroEntry::RefreshUI();
    if (heroData)
        if (engine::Text* level = levelText.Get()) level->SetText(std::to_string(heroData->level));
    // The level needs only heroData; the name and badge need the character's data too.
    if (!characterData) return;
    if (engine::Text* name = nameText.Get()) name->SetText(characterData->displayName);
    if (engine::Image* badge = levelBG.Get()) {
        std::string rarity = characterData->GetRarity();
        // The cast to unsigned char matters: std::tolower is undefined for negative char values.
        for (char& c : rarity) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        SpriteReferencesManager::SetSprite("smNumber_" + rarity, *badge);
    }
}

void FreeUpgradeEntry::HandleClick() {
    MainMenu* menu = OptionalManager<MainMenu>();
    HomeView* home = menu ? menu->homeView.Get() : nullptr;
    FreeGiftUI* gift = home && home->freeGiftUI ? home->freeGiftUI->GetComponent<FreeGiftUI>() : nullptr;
    // Fallback when the menu path leads to no gift box.
    if (!gift) gift = engine::Engine::Current().FindObjectOfType<FreeGiftUI>();
    if (gift) gift->HandleNanobotChoiceClick(heroData);
}
