/*
 * Measures how far a drag has moved sideways from where it began and turns that into swipes or
 * list movement. OnBeginDrag stores the start, OnDrag compares each new position with it, and
 * OnEndDrag settles an attached list. All three go through LocalPosition, so start and travel
 * share one space.
 */
#include "game/presentation/SwipeListener.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/Surface.h"
#include "game/presentation/PagedListControls.h"

void SwipeListener::Start() {
    const auto* surface = gameObject()->GetComponentInParent<engine::Surface>();
    // Without a surface above it the scale is 1; a scale of 0.5 gives 100.
    distanceThreshold = BASE_DISTANCE_THRESHOLD * (surface ? surface->scaleFactor() : 1);
}

engine::Vec2 SwipeListener::LocalPosition(const engine::PointerEventData& e) const {
    engine::Object* parent = gameObject()->parent();
    engine::Vec2 local = e.position;
    if (parent) engine::RectUtility::ScreenPointToLocal(parent->transform, e.position, &local);
    return local;
}

void SwipeListener::OnBeginDrag(engine::PointerEventData& e) {
    if (locked) return;
    dragging = true;
    startPos = LocalPosition(e);
}

void SwipeListener::OnDrag(engine::PointerEventData& e) {
    if (locked || !dragging) return;
    const float travel = LocalPosition(e).x - startPos.x;
    if (PagedListControls* list = pagedList.Get()) {
        if ((travel > 0 && list->CanSwipeRight()) || (travel < 0 && list->CanSwipeLeft())) list->Drag(travel);
        return;
    }
    if (std::fabs(travel) <= distanceThreshold) return;
    // Without a listener for the direction nothing is raised, yet the drag is spent all the same.
    if (travel > 0 && SwipeRightEvent.listenerCount() > 0)
        SwipeRightEvent.Invoke();
    else if (travel < 0 && SwipeLeftEvent.listenerCount() > 0)
        SwipeLeftEvent.Invoke();
    // One drag raises at most one swipe.
    dragging = false;
}

void SwipeListener::OnEndDrag(engine::PointerEventData& e) {
    if (locked) return;
    dragging = false;
    PagedListControls* list = pagedList.Get();
    if (!list) return;
    const float travel = LocalPosition(e).x - startPos.x;
    // With a threshold of 200, a travel of 250 swipes right and -250 left; 200 or less either way
    // hands the list a travel of zero.
    if (travel > distanceThreshold)
        list->SwipeRight();
    else if (-travel > distanceThreshold)
        list->SwipeLeft();
    else
        list->Drag(0);
}
