/*
 * Draws and animates a bot card's portrait and a small counter tab for one kind of loot. Create
 * builds the tab and fills it through RefreshUI, which writes what lootData holds at that moment,
 * so a caller that changes the count must refresh again. Remove ends the tab's life after a short
 * timer.
 */
#include "game/menus/RewardSeams.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/CharacterData.h"
#include "game/content/GameDataManager.h"
#include "game/content/SpriteReferencesManager.h"
#include "game/player/UserHeroData.h"
#include "game/player/UserLootData.h"

using engine::Object;

namespace {

void Trace(const std::string& operation) {
    engine::Log::Debug("[seam] " + operation);
}

}  // namespace

void RewardSeams::HeroEntry::RefreshUI() {
    // Without a character id the earlier characterData stays, so a caller may set that field
    // itself and still get a portrait.
    if (heroData && !heroData->characterID.empty())
        characterData = GameDataManager::GetCharacterDataById(heroData->characterID);
    if (characterData && portrait) portrait->SetSprite(characterData->image());
}

void RewardSeams::CurrencyDropDown::RefreshUI() {
    if (!lootData) return;
    if (engine::Text* amount = amountText.Get()) amount->SetText(std::to_string(lootData->quantity));
    engine::Image* picture = icon.Get();
    // Donuts and medicine have a picture here; with another kind the icon keeps what it showed,
    // while the amount is still written.
    if (picture && (lootData->type == LootType::DONUT || lootData->type == LootType::MEDICINE))
        SpriteReferencesManager::SetSprite(lootData->type == LootType::DONUT ? "donut" : "medicine",
                                           *picture);
}

void RewardSeams::CurrencyDropDown::Show() {
    Trace("CurrencyDropDown.Show");
    gameObject()->SetActive(true);
}

void RewardSeams::CurrencyDropDown::Remove() {
    if (toBeRemoved) return;
    Trace("CurrencyDropDown.Remove");
    // Set before the timer starts, so a second call returns early and one tab gets one destroy.
    toBeRemoved = true;
    engine::Handle<Object> tab(gameObject());
    // The tween changes nothing and serves as a 0.3 second timer. The handle covers a tab
    // destroyed in the meantime.
    engine::Tweens::Float(0, 1, 0.3f, [](float) {})
        ->SetTarget(engine::TweenTarget::Of(*gameObject()))
        ->OnComplete([tab] {
            if (Object* gone = tab.Get()) Object::Destroy(gone);
        });
}

engine::Vec3 RewardSeams::CurrencyDropDown::restingPosition() const {
    if (engine::Image* picture = icon.Get()) return picture->transform().position();
    return transform().position();
}

RewardSeams::CurrencyDropDown* RewardSeams::CurrencyDropDown::Create(Object* parent,
                                                                     std::shared_ptr<UserLootData> loot) {
    Trace("CurrencyDropDown.Create");
    Object* root = Object::Create("CurrencyDropDown", parent);
    root->transform.SetAnchors({0.5f, 1}, {0.5f, 1});
    root->transform.SetPivot({0.5f, 1});
    root->transform.SetSizeDelta({320, 110});
    root->AddComponent<engine::Image>()->SetColor(engine::Color(0.1f, 0.12f, 0.2f, 0.85f));
    auto* tab = root->AddComponent<CurrencyDropDown>();
    Object* iconObject = Object::Create("Icon", root);
    iconObject->transform.SetAnchors({0, 0.5f}, {0, 0.5f});
    iconObject->transform.SetAnchoredPosition({60, 0});
    iconObject->transform.SetSizeDelta({90, 90});
    tab->icon = iconObject->AddComponent<engine::Image>();
    Object* label = Object::Create("Amount", root);
    label->transform.SetAnchors({0, 0}, {1, 1});
    // Stretched across the 320 wide tab less 120, the label is 200 wide.
    label->transform.SetSizeDelta({-120, 0});
    label->transform.SetAnchoredPosition({60, 0});
    tab->amountText = label->AddComponent<engine::Text>();
    tab->amountText->SetFontSize(56);
    // A clone, so a new count on the tab leaves the caller's stack alone; null loot gives a
    // default record.
    tab->lootData = loot ? loot->Clone() : std::make_shared<UserLootData>();
    tab->RefreshUI();
    return tab;
}
