#include "game/menus/RewardSeams.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/board/GameEngine.h"
#include "game/battle/board/OptionalManager.h"
#include "game/content/CharacterData.h"
#include "game/content/GameDataManager.h"
#include "game/content/SpriteReferencesManager.h"
#include "game/menus/FreeGiftUI.h"
#include "game/menus/Loot.h"
#include "game/player/UserDataManager.h"
#include "game/player/UserHeroData.h"
#include "game/player/UserLootData.h"
#include "game/presentation/DialogManager.h"
#include "game/presentation/FlyingIconManager.h"

using engine::Object;

namespace {

void Trace(const std::string& operation) {
    engine::Log::Debug("[seam] " + operation);
}

}  // namespace

void RewardSeams::HeroEntry::RefreshUI() {
    if (heroData && !heroData->characterID.empty())
        characterData = GameDataManager::GetCharacterDataById(heroData->characterID);
    if (characterData && portrait) portrait->SetSprite(characterData->image());
}

void RewardSeams::CurrencyDropDown::RefreshUI() {
    if (!lootData) return;
    if (engine::Text* amount = amountText.Get()) amount->SetText(std::to_string(lootData->quantity));
    engine::Image* picture = icon.Get();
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
    toBeRemoved = true;
    engine::Handle<Object> tab(gameObject());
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
    label->transform.SetSizeDelta({-120, 0});
    label->transform.SetAnchoredPosition({60, 0});
    tab->amountText = label->AddComponent<engine::Text>();
    tab->amountText->SetFontSize(56);
    tab->lootData = loot ? loot->Clone() : std::make_shared<UserLootData>();
    tab->RefreshUI();
    return tab;
}

void RewardSeams::HomeView::Load() {
    Trace("HomeView.Load");
    if (FreeGiftUI* gift = freeGiftUI.Get()) gift->Load();
}

void RewardSeams::HomeView::ClearChoices() {
    Trace("HomeView.ClearChoices");
    if (engine::Text* title = choicesTitle.Get()) title->gameObject()->SetActive(false);
    GameEngine::DestroyChildren(choicesParent.Get());
}

void RewardSeams::HomeView::AnimateLoot(PendingActionPtr node, engine::Vec3 startPosition,
                                        std::shared_ptr<UserLootData> loot, const std::string& subcategory) {
    Trace("HomeView.AnimateLoot");
    UserDataManager* users = OptionalManager<UserDataManager>();
    if (!loot || !users) return;
    // Granted before any animation step: leaving the screen cannot lose the loot.
    users->userData->AddLootQuantity(loot->quantity, loot->type, loot->characterID, loot->species,
                                     loot->color, 0, subcategory);
    users->SaveUser(false, false);

    GameEngine* battle = OptionalManager<GameEngine>();
    FlyingIconManager* flying = OptionalManager<FlyingIconManager>();
    if (!battle || !flying || battle->lootPrefab.empty()) return;
    Object* widgetObject = engine::Instantiate(battle->lootPrefab, flying->flyingIconsParent.Get());
    Loot* widget = widgetObject->GetComponent<Loot>();
    if (!widget) {
        Object::Destroy(widgetObject);
        return;
    }
    widgetObject->transform.SetPosition(startPosition);
    widget->previewMode = false;
    widget->lootData = loot;
    widget->RefreshUI();
    DialogManager* dialogs = OptionalManager<DialogManager>();
    int dimmer = dialogs ? dialogs->Blur(
                               "AboveParticles", [] {}, 1, 0.9f, 0)
                         : 0;

    engine::Handle<HomeView> self(this);
    engine::Handle<Loot> flown(widget);
    node->AddAction([self, flown](PendingActionPtr step) {
        HomeView* home = self.Get();
        Loot* item = flown.Get();
        if (!home || !item) return;
        engine::Vec3 target =
            home->choicesParent ? home->choicesParent->transform.position() : item->transform().position();
        step->AddTween(engine::Tweens::Move(item->transform(), target, 0.5f));
        engine::Tweens::Scale(item->transform(), 2, 0.5f);
    });
    node->AddAction([](PendingActionPtr step) { step->AddPause(0.5f); });
    node->AddAction([self, flown, loot](PendingActionPtr step) {
        HomeView* home = self.Get();
        Loot* item = flown.Get();
        if (!home || !item) return;
        CurrencyDropDown* tab = CurrencyDropDown::Create(home->currencyParent.Get(), loot);
        tab->lootData->quantity = 0;
        tab->RefreshUI();
        item->FlyToCurrencyDropDownAndDie(step, tab, true, 1);
    });
    node->AddAction([self, dimmer](PendingActionPtr) {
        if (HomeView* home = self.Get()) home->ClearChoices();
        if (DialogManager* dialogs = OptionalManager<DialogManager>()) dialogs->Unblur(dimmer);
    });
}

void RewardSeams::ShowLevelUpView(PendingActionPtr blocking, int level) {
    Trace("MainMenu.ShowLevelUpView " + std::to_string(level));
    levelUpBlocking = std::move(blocking);
    levelUpLevels.push_back(level);
}

void RewardSeams::HideLevelUpView() {
    Trace("MainMenu.HideLevelUpView");
    if (levelUpBlocking) levelUpBlocking->Unblock();
    levelUpBlocking.reset();
}

void RewardSeams::ShowUpgradeView(const std::shared_ptr<UserHeroData>& hero) {
    Trace("MainMenu.ShowUpgradeView " + (hero ? hero->characterID : std::string("none")));
}

void RewardSeams::ShowInfoView(const std::vector<std::shared_ptr<UserHeroData>>& heroes, int startIndex) {
    Trace("MainMenu.ShowInfoView " + std::to_string(heroes.size()) + " " + std::to_string(startIndex) +
          (heroes.empty() || !heroes[0] ? std::string() : " " + heroes[0]->characterID));
}

void RewardSeams::RefreshNavBadges() {
    Trace("NavBar.RefreshBadges");
}

void RewardSeams::SetNavigationInteractable(bool on) {
    Trace(std::string("NavBar.SetInteractable ") + (on ? "true" : "false"));
    navigationInteractable = on;
}
