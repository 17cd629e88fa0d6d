// Hands the drags of an element inside a scroll view both to the scroll view, which scrolls, and to a
// second receiver (a swipe listener, say), in that order.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
class ScrollView;
}

class PassDrag : public engine::Component,
                 public engine::BeginDragHandler,
                 public engine::DragHandler,
                 public engine::EndDragHandler {
public:
    // The enclosing scroll view, found among the parents before the first frame.
    engine::Handle<engine::ScrollView> scrollRect;
    // Authored; gets the kinds of drag event it has a handler for.
    engine::Handle<engine::Component> receiver;

    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

protected:
    void Start() override;
};
