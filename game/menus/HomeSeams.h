// The calls the home screen makes into menu parts that are not built yet (the free gift, the loot
// widget, the counter tabs). Each stands for the operation its comment
// names, writes one debug line "[seam] <operation>" and does the least that keeps the home screen
// working; when the operation is built, its seam calls it.
#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "game/sequencing/PendingAction.h"

namespace engine {
class Object;
}
class UserLootData;

class HomeSeams {
public:
    // FreeGiftUI.Load on the home screen's gift box (the gift is built: this calls it).
    static void LoadFreeGift(engine::Object* freeGift);
    // Loot.lootData = loot, Loot.previewMode = false, Loot.RefreshUI: for now the widget's first text
    // shows "+" and the quantity.
    static void ShowLoot(engine::Object* lootWidget, const UserLootData& loot);
    // CurrencyDropDown.Create(loot): none for now.
    static engine::Object* CreateCurrencyDropDown(const UserLootData& loot);
    // Loot.FlyToCurrencyDropDownAndDie(step, dropDown, changeScale true, rateOverDistance 1): for now the
    // widget rises out of the choices area in 0.75 s and is destroyed.
    static void FlyToCurrencyDropDownAndDie(const PendingActionPtr& step, engine::Object* lootWidget,
                                            engine::Object* dropDown);
};
