// Turns a horizontal drag into one left or right swipe once the finger has travelled past the threshold,
// or, with a paged list attached, moves the list with the finger and lets it settle when the finger
// lifts. A tutorial can lock it. Positions are the pointer's, in the local units of the listener's
// parent.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiEvent.h"

class PagedListControls;

class SwipeListener : public engine::Component,
                      public engine::BeginDragHandler,
                      public engine::DragHandler,
                      public engine::EndDragHandler {
public:
    // The threshold before any listener starts, in parent units; a start scales it by its surface.
    static constexpr float BASE_DISTANCE_THRESHOLD = 200;
    // Shared by every listener: the last to start sets it.
    static inline float distanceThreshold = BASE_DISTANCE_THRESHOLD;

    // Raised by a swipe when no paged list is attached, and only when it has listeners.
    engine::UiEvent<> SwipeLeftEvent;
    engine::UiEvent<> SwipeRightEvent;
    // Where the drag began; only x is used.
    engine::Vec2 startPos;
    // A drag is in progress and may still raise a swipe.
    bool dragging = false;
    // Every drag event is ignored.
    bool locked = false;
    // When set, drags move this list instead of raising events.
    engine::Handle<PagedListControls> pagedList;

    SwipeListener() = default;
    // A copy (a side page of a paged list) keeps the lock and starts without listeners or a list.
    SwipeListener(const SwipeListener& other)
        : Component(other),
          BeginDragHandler(other),
          DragHandler(other),
          EndDragHandler(other),
          locked(other.locked) {}
    std::unique_ptr<engine::Component> Copy() const override { return CopyOf(*this); }

    // Also called by list entries that hand their drags on to the listener above them.
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

protected:
    void Start() override;

private:
    engine::Vec2 LocalPosition(const engine::PointerEventData& e) const;
};
