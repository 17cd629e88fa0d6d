#include "game/menus/TopBar.h"

#include "engine/core/Object.h"
#include "game/battle/board/OptionalManager.h"
#include "game/menus/WidgetSeams.h"

void TopBar::RefreshUI() {
    engine::Object* ring = xpBar.Get();
    WidgetSeams::RefreshXPBar(ring);
    if (ring) ring->SetActive(WidgetSeams::MapIsCurrentView());
}

void TopBar::RefreshIfPresent() {
    if (TopBar* bar = OptionalManager<TopBar>()) bar->RefreshUI();
}

void TopBar::OnEnable() {
    if (placed_) return;
    placed_ = true;
    engine::Vec2 position = RESTING_POSITION;
    if (WidgetSeams::IsIPhoneX()) position.y -= NOTCH_HEIGHT;
    transform().SetAnchoredPosition(position);
}
