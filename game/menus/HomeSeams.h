// The calls the home screen makes into menu parts that are not built yet (the main menu shell, the free
// gift, the loot widget, the counter tabs, the new-bot page). Each stands for the operation its comment
// names, writes one debug line "[seam] <operation>" and does the least that keeps the home screen
// working; when the operation is built, its seam calls it.
#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "game/sequencing/PendingAction.h"

namespace engine {
class Object;
}
class HomeView;
class UserHeroData;
class UserLootData;

class HomeSeams {
public:
    // MainMenu.IsIPhoneX: no screen of this build has a notch.
    static bool IsIPhoneX();
    // MainMenu.currentView == MainMenu.homeView: for now the home view that is shown, if any.
    static HomeView* CurrentHomeView();
    // FreeGiftUI.Load on the home screen's gift box.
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
    // MainMenu.ShowNewNanobotView(blocking step, bot): for now the step is unblocked at once.
    static void ShowNewNanobotView(const PendingActionPtr& blocking,
                                   const std::shared_ptr<UserHeroData>& hero);
};
