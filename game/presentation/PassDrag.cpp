/*
 * Looks up the enclosing scroll view once in Start, then passes each drag event on synchronously,
 * leaving out whichever of the two targets is missing.
 */
#include "game/presentation/PassDrag.h"

#include "engine/core/Object.h"
#include "engine/ui/ScrollView.h"

void PassDrag::Start() {
    // The search starts at the parent, so a scroll view on this very object is not picked.
    engine::Object* parent = gameObject()->parent();
    if (parent) scrollRect = parent->GetComponentInParent<engine::ScrollView>();
}

void PassDrag::OnBeginDrag(engine::PointerEventData& e) {
    if (engine::ScrollView* scroll = scrollRect.Get()) scroll->OnBeginDrag(e);
    // The cast of a null receiver gives null, so an unset one needs no check of its own.
    if (auto* handler = dynamic_cast<engine::BeginDragHandler*>(receiver.Get())) handler->OnBeginDrag(e);
}

void PassDrag::OnDrag(engine::PointerEventData& e) {
    if (engine::ScrollView* scroll = scrollRect.Get()) scroll->OnDrag(e);
    if (auto* handler = dynamic_cast<engine::DragHandler*>(receiver.Get())) handler->OnDrag(e);
}

void PassDrag::OnEndDrag(engine::PointerEventData& e) {
    if (engine::ScrollView* scroll = scrollRect.Get()) scroll->OnEndDrag(e);
    if (auto* handler = dynamic_cast<engine::EndDragHandler*>(receiver.Get())) handler->OnEndDrag(e);
}
