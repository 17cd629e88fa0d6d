/*
 * Flips the tip of the clicked object's OverlayTipShower; null or other objects are ignored.
 */
#include "game/battle/board/MenuMouseState.h"

#include "engine/core/Object.h"
#include "game/presentation/OverlayTipShower.h"

void MenuMouseState::ProcessClick(engine::Object* object) {
    if (!object) return;
    if (auto* shower = object->GetComponent<OverlayTipShower>()) shower->SetIsShowing(!shower->isShowing());
}
