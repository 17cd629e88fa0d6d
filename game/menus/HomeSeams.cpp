/*
 * Gives the home screen static calls to use in place of menu parts, either passing the call on or
 * standing in with a small effect. The loot calls trace first, so their debug line appears even
 * when the widget is null and the rest is skipped.
 */
#include "game/menus/HomeSeams.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/menus/FreeGiftUI.h"
#include "game/player/UserLootData.h"

namespace {

void Trace(const std::string& operation) {
    engine::Log::Debug("[seam] " + operation);
}

}  // namespace

void HomeSeams::LoadFreeGift(engine::Object* freeGift) {
    if (FreeGiftUI* gift = freeGift ? freeGift->GetComponent<FreeGiftUI>() : nullptr) gift->Load();
}

void HomeSeams::ShowLoot(engine::Object* lootWidget, const UserLootData& loot) {
    Trace("Loot.RefreshUI");
    if (!lootWidget) return;
    // The search takes in inactive children too. A quantity of 50 reads "+50".
    if (auto* text = lootWidget->GetComponentInChildren<engine::Text>(true))
        text->SetText(loot.type == LootType::ANIMAL ? "" : "+" + std::to_string(loot.quantity));
}

engine::Object* HomeSeams::CreateCurrencyDropDown(const UserLootData& /*loot*/) {
    Trace("CurrencyDropDown.Create");
    return nullptr;
}

void HomeSeams::FlyToCurrencyDropDownAndDie(const PendingActionPtr& step, engine::Object* lootWidget,
                                            engine::Object* /*dropDown*/) {
    Trace("Loot.FlyToCurrencyDropDownAndDie");
    if (!lootWidget) return;
    // A raw pointer could dangle by the time the queued action runs; the handle gives null if the
    // widget has gone.
    engine::Handle<engine::Object> widget(lootWidget);
    step->AddTween(engine::Tweens::BlendableLocalMoveBy(lootWidget->transform, {0, 700, 0}, 0.75f));
    step->AddAction([widget](PendingActionPtr) {
        if (engine::Object* gone = widget.Get()) engine::Object::Destroy(gone);
    });
}
