/*
 * Places the bar once and keeps its experience ring in step with the menu; without a ring object a
 * refresh does nothing.
 */
#include "game/menus/TopBar.h"

#include "engine/core/Object.h"
#include "game/menus/MainMenu.h"
#include "game/menus/PlayerXPCircleBar.h"
#include "game/sequencing/OptionalManager.h"

void TopBar::RefreshUI() {
    engine::Object* ring = xpBar.Get();
    if (!ring) return;
    if (auto* xp = ring->GetComponent<PlayerXPCircleBar>()) xp->RefreshUI();
    const MainMenu* menu = OptionalManager<MainMenu>();
    // The mapView test matters: two empty handles would compare equal and show the ring with no
    // map.
    ring->SetActive(menu && menu->mapView && menu->currentView.Get() == menu->mapView.Get());
}

void TopBar::RefreshIfPresent() {
    if (TopBar* bar = OptionalManager<TopBar>()) bar->RefreshUI();
}

void TopBar::OnEnable() {
    // Later showings keep whatever position the bar has by then.
    if (placed_) return;
    placed_ = true;
    engine::Vec2 position = RESTING_POSITION;
    if (const MainMenu* menu = OptionalManager<MainMenu>(); menu && menu->IsIPhoneX())
        position.y -= MainMenu::IPHONEX_NOTCH_HEIGHT;
    transform().SetAnchoredPosition(position);
}
