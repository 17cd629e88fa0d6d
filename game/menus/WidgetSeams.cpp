#include "game/menus/WidgetSeams.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/menus/LevelUpView.h"

namespace {

void Trace(const char* operation) {
    engine::Log::Debug(std::string("[seam] ") + operation);
}

}  // namespace

void WidgetSeams::HideLevelUpView(LevelUpView& view) {
    Trace("MainMenu.HideLevelUpView");
    if (view.blockingAction) view.blockingAction->Unblock();
    view.blockingAction = nullptr;
    view.gameObject()->SetActive(false);
}

bool WidgetSeams::MapIsCurrentView() {
    Trace("MainMenu.currentView");
    return mapIsCurrentView;
}

void WidgetSeams::RefreshXPBar(engine::Object*) {
    Trace("PlayerXPCircleBar.RefreshUI");
}
