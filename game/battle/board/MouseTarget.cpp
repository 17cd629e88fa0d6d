#include "game/battle/board/MouseTarget.h"

// The pointer dispatcher and its input states are not built yet; until they are, the events end here.
void MouseTarget::OnPointerClick(engine::PointerEventData&) {}
void MouseTarget::OnPointerEnter(engine::PointerEventData&) {}
void MouseTarget::OnPointerExit(engine::PointerEventData&) {}
void MouseTarget::OnPointerDown(engine::PointerEventData&) {}
void MouseTarget::OnPointerUp(engine::PointerEventData&) {}
