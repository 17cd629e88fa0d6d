/*
 * Gives the reward card, the loot widget and the experience ring enough behaviour for a rewards
 * sequence to run from start to end. The card finds its bot through its loot and passes a pick up
 * to the screen above it. The loot and the ring add timed steps to the action they are given, so
 * the sequence keeps its rhythm. Counts and levels are read from the player's record, not worked
 * out from the gains passed in.
 */
#include "game/menus/RewardsSeams.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/board/OptionalManager.h"
#include "game/content/CharacterData.h"
#include "game/content/GameDataManager.h"
#include "game/menus/CurrencyDropDown.h"
#include "game/menus/RewardsView.h"
#include "game/player/UserData.h"
#include "game/player/UserDataManager.h"
#include "game/player/UserLootData.h"
#include "game/presentation/TemplateParts.h"

using engine::Object;
using Parts = TemplateParts;

namespace {
void Trace(const std::string& what) {
    engine::Log::Debug("[seam] " + what);
}
}  // namespace

void RewardEntry::RefreshUI() {
    Trace("RewardEntry.RefreshUI");
    // A character set before is kept; the lookup needs a loot record that names a bot and a
    // content manager, and otherwise the rarity text stays as it was.
    if (!characterData && lootData && lootData->characterID)
        if (GameDataManager* content = OptionalManager<GameDataManager>())
            characterData = content->gameData.FindCharacterData(*lootData->characterID);
    if (characterData)
        if (engine::Text* rarity = rarityText.Get()) rarity->SetText(characterData->GetRarity());
    HeroEntry::RefreshUI();
    // canClick reaches the button only through a refresh, so code that changes the flag must call
    // RefreshUI afterwards.
    if (auto* button = GetComponent<engine::Button>()) button->SetEnabled(canClick);
}

void RewardEntry::HandleClick() {
    Trace("RewardEntry.HandleClick");
    if (!canClick) return;
    RewardsView* rewards = nullptr;
    // Climbs the parents to the nearest RewardsView, so the card needs no pointer to its screen
    // and works at whatever depth it hangs.
    for (Object* up = gameObject()->parent(); up && !rewards; up = up->parent())
        rewards = up->GetComponent<RewardsView>();
    // blockingAction is set while the screen waits for a choice. A tap at another time, or on a
    // card outside a RewardsView, does nothing.
    if (rewards && rewards->blockingAction) rewards->HandleNanobotChoiceClick(this);
}

engine::Template RewardEntry::Prefab() {
    return engine::Template("RewardEntry", [](Object& root) {
        root.transform.SetSizeDelta({300, 360});
        auto* card = root.AddComponent<RewardEntry>();
        Object* portrait = Parts::Place(&root, "Portrait", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 30}, {160, 160});
        card->image = Parts::Picture(portrait, nullptr);
        card->image->SetRaycastTarget(false);
        Object* box = Parts::Place(&root, "RarityBox", {0.5f, 0}, {0.5f, 0}, {0, 0}, {240, 60});
        card->rarityBox = Parts::Picture(box, nullptr, engine::Color::FromBytes(80, 90, 140));
        card->rarityBox->SetRaycastTarget(false);
        card->rarityText = Parts::Label(box, "Rarity", {0.5f, 0.5f}, {0, 0}, {240, 60}, 36,
                                        engine::Alignment::MiddleCenter, engine::Color::White());
        card->nameText = Parts::Label(&root, "Name", {0.5f, 1}, {0, -20}, {300, 60}, 40);
        // The listener holds a handle, not the raw pointer, so a click that comes after the card
        // is destroyed is dropped.
        engine::Handle<RewardEntry> self(card);
        root.AddComponent<engine::Button>()->onClick.AddListener([self] {
            if (RewardEntry* live = self.Get()) live->HandleClick();
        });
    });
}

void Loot::RefreshUI() {
    Trace("Loot.RefreshUI");
    if (engine::Text* text = quantityText.Get())
        text->SetText(lootData ? "+" + std::to_string(lootData->quantity) : "");
}

void Loot::UpdateSize() {
    Trace("Loot.UpdateSize");
}

void Loot::FlyToCurrencyDropDownAndDie(PendingActionPtr invoker, CurrencyDropDown* dropDown) {
    Trace("Loot.FlyToCurrencyDropDownAndDie");
    // Both ends are kept as handles because the steps run later, when the widget or the tab may be
    // gone. Each is tested alone, so a lost tab does not keep the widget from being destroyed.
    engine::Handle<Object> self(gameObject());
    engine::Handle<CurrencyDropDown> tab(dropDown);
    invoker->AddAction([self, tab](PendingActionPtr step) {
        if (CurrencyDropDown* live = tab.Get()) live->Show();
        // Stands in for the flight: the tab is shown, half a second passes, and the next step
        // counts as the arrival.
        step->AddPause(0.5f);
        step->AddAction([self, tab](PendingActionPtr) {
            if (CurrencyDropDown* live = tab.Get()) {
                live->receivedLoot = true;
                if (UserDataManager* users = OptionalManager<UserDataManager>(); users && live->lootData) {
                    const UserLootData& kind = *live->lootData;
                    // The count is read from the record, not added up here. RewardsView has added
                    // the parts to the record beforehand, so adding this stack again would count
                    // it twice.
                    live->lootData->quantity = users->userData->GetLootQuantity(kind.type, kind.characterID,
                                                                                kind.species, kind.color);
                }
                live->RefreshUI();
            }
            if (Object* object = self.Get()) Object::Destroy(object);
        });
    });
}

engine::Template Loot::Prefab() {
    return engine::Template("Loot", [](Object& root) {
        root.transform.SetSizeDelta({200, 120});
        auto* loot = root.AddComponent<Loot>();
        loot->quantityText =
            Parts::Label(&root, "Quantity", {0.5f, 0.5f}, {0, 0}, {200, 120}, 56,
                         engine::Alignment::MiddleCenter, engine::Color::White(), engine::FontStyle::Bold);
    });
}

void PlayerXPCircleBar::PreAnimateRefresh(int gain) {
    Trace("PlayerXPCircleBar.PreAnimateRefresh " + std::to_string(gain));
    // The gain goes into the debug line alone; the ring already shows the record's present level.
    RefreshUI();
}

void PlayerXPCircleBar::RefreshUI() {
    Trace("PlayerXPCircleBar.RefreshUI");
    if (UserDataManager* users = OptionalManager<UserDataManager>())
        if (engine::Text* text = levelText.Get()) text->SetText(std::to_string(users->userData->level()));
}

void PlayerXPCircleBar::AnimateFrom(PendingActionPtr invoker, int gain, float) {
    Trace("PlayerXPCircleBar.AnimateFrom " + std::to_string(gain));
    // The pause holds up what follows in the sequence, but the refresh below happens during this
    // call, not after the pause.
    invoker->AddPause(0.5f);
    RefreshUI();
}
