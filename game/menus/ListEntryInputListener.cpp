/*
 * Sorts the pointer events of one list entry into a tap, a drag-and-drop or a page swipe. The
 * press records the start, OnBeginDrag makes the choice, and OnDrag and OnEndDrag follow it
 * through the static doingDragAndDrop. The static dragItem and sourceItem let the entry under the
 * finger find the dragged one in OnDrop, which therefore has to run before OnEndDrag clears them.
 * The moved object's group stops blocking raycasts, so that the entry beneath it receives the
 * pointer.
 */
#include "game/menus/ListEntryInputListener.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/ui/Group.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/Surface.h"
#include "game/presentation/FlyingIconManager.h"
#include "game/presentation/SwipeListener.h"

using engine::Object;

namespace {
// Where moved entries travel: the flying layer, or without one the top of the entry's surface.
Object* DragLayer(const Object* entry) {
    FlyingIconManager::Init();
    if (FlyingIconManager::hasInstance())
        if (Object* layer = FlyingIconManager::instance()->flyingIconsParent.Get()) return layer;
    engine::Surface* surface = engine::Surface::Of(entry);
    return surface ? surface->rootSurface()->gameObject() : nullptr;
}
}  // namespace

// The events, swipe listener and drag state are left at their defaults, so a dragged copy cannot
// raise the source's taps or drops. A new switch must be added to this list by hand, or copies
// lose it.
ListEntryInputListener::ListEntryInputListener(const ListEntryInputListener& other)
    : Component(other),
      PressHandler(other),
      ReleaseHandler(other),
      BeginDragHandler(other),
      EndDragHandler(other),
      DragHandler(other),
      DropHandler(other),
      EnterHandler(other),
      ExitHandler(other),
      doDragAndDrop(other.doDragAndDrop),
      doPageSwiping(other.doPageSwiping),
      cloneOnDrag(other.cloneOnDrag),
      fadeOnDragOver(other.fadeOnDragOver) {}

engine::Group* ListEntryInputListener::group() const {
    return GetComponent<engine::Group>();
}

SwipeListener* ListEntryInputListener::FindSwipeListener() {
    // The search starts at the parent and its result is kept, so later drags skip the walk up.
    if (!swipeListener)
        if (Object* parent = gameObject()->parent())
            swipeListener = parent->GetComponentInParent<SwipeListener>();
    return swipeListener.Get();
}

void ListEntryInputListener::OnPointerDown(engine::PointerEventData& e) {
    startPos = {e.position.x, e.position.y, 0};
    hovering = true;
    doingDragAndDrop = false;
}

void ListEntryInputListener::OnPointerUp(engine::PointerEventData&) {
    // OnBeginDrag clears hovering, so a release that ends a drag raises no tap.
    if (hovering && TapEvent.listenerCount() > 0) TapEvent.Invoke();
    hovering = false;
}

void ListEntryInputListener::OnBeginDrag(engine::PointerEventData& e) {
    hovering = false;
    // Equal movement both ways swipes.
    const bool upOrDown = std::fabs(startPos.y - e.position.y) > std::fabs(startPos.x - e.position.x);
    // The moved object lets hits through by its group, so an entry without one is not dragged.
    engine::Group* ownGroup = group();
    // With page swiping on, 30 units up and 20 sideways starts a drag-and-drop, while 20 and 20
    // swipes; with it off, the direction does not matter.
    if (doDragAndDrop && ownGroup && (!doPageSwiping || upOrDown)) {
        Object* entry = gameObject();
        Object* layer = DragLayer(entry);
        doingDragAndDrop = true;
        if (cloneOnDrag) {
            sourceItem = this;
            Object* copy = engine::Instantiate(*entry, layer, false);
            copy->transform.SetPosition(entry->transform.position());
            dragItem = copy->GetComponent<ListEntryInputListener>();
            // Only after the copy is made, or the copy would be transparent as well.
            ownGroup->SetAlpha(0);
            if (auto* copyGroup = copy->GetComponent<engine::Group>()) copyGroup->SetBlocksRaycasts(false);
        } else {
            // Place and parent are noted before SetParent changes them; OnEndDrag needs both to
            // put the entry back.
            dragItemStartPos = entry->transform.position();
            dragItemStartParent = entry->parent();
            dragItem = sourceItem = this;
            if (layer) entry->SetParent(layer, true);
            ownGroup->SetBlocksRaycasts(false);
        }
        return;
    }
    if (!doPageSwiping) return;
    if (SwipeListener* swipes = FindSwipeListener()) swipes->OnBeginDrag(e);
}

void ListEntryInputListener::OnDrag(engine::PointerEventData& e) {
    if (doingDragAndDrop) {
        ListEntryInputListener* moved = dragItem.Get();
        if (!moved) return;
        Object* object = moved->gameObject();
        // The finger's screen position is converted to the parent's space, as the object is placed
        // by local position; with no parent the screen position is used as it is.
        engine::Vec2 local = e.position;
        if (Object* parent = object->parent())
            engine::RectUtility::ScreenPointToLocal(parent->transform, e.position, &local);
        object->transform.SetLocalPosition({local.x, local.y, 0});
        return;
    }
    if (SwipeListener* swipes = swipeListener.Get()) swipes->OnDrag(e);
}

void ListEntryInputListener::OnEndDrag(engine::PointerEventData& e) {
    if (doingDragAndDrop) {
        if (cloneOnDrag) {
            EndCopy();
        } else {
            Object* entry = gameObject();
            Object* startParent = dragItemStartParent.Get();
            if (!startParent) {
                // Its list is gone: nothing to return to.
                Object::Destroy(entry);
            } else if (entry->parent() != startParent && entry->parent() == DragLayer(entry)) {
                // Returned only from the drag layer: if a drop listener gave the entry another
                // parent, it stays there.
                entry->SetParent(startParent, false);
                entry->transform.SetPosition(dragItemStartPos);
            }
            if (engine::Group* ownGroup = group()) ownGroup->SetBlocksRaycasts(true);
        }
    } else if (SwipeListener* swipes = swipeListener.Get()) {
        swipes->OnEndDrag(e);
    }
    doingDragAndDrop = false;
    dragItem.Reset();
    sourceItem.Reset();
}

void ListEntryInputListener::OnDrop(engine::PointerEventData&) {
    ListEntryInputListener* moved = dragItem.Get();
    ListEntryInputListener* source = sourceItem.Get();
    if (!moved || !source || source->DropEvent.listenerCount() == 0) return;
    source->DropEvent.Invoke(this);
    // OnPointerExit cannot undo the fade once the drag has ended and dragItem is empty, so it is
    // undone here.
    if (fadeOnDragOver && moved != this)
        if (engine::Group* ownGroup = group()) ownGroup->SetAlpha(1);
    // The source's mode decides: in move mode the moved object is the real entry.
    if (source->cloneOnDrag) EndCopy();
}

void ListEntryInputListener::OnPointerEnter(engine::PointerEventData&) {
    FadeForDragOver(0.5f);
}

void ListEntryInputListener::OnPointerExit(engine::PointerEventData&) {
    FadeForDragOver(1);
}

void ListEntryInputListener::FadeForDragOver(float alpha) {
    ListEntryInputListener* moved = dragItem.Get();
    if (!fadeOnDragOver || !moved || moved == this) return;
    if (engine::Group* ownGroup = group()) ownGroup->SetAlpha(alpha);
}

void ListEntryInputListener::OnDestroy() {
    // Other entries can be destroyed without ending a drag they take no part in.
    if (sourceItem.Get() != this && dragItem.Get() != this) return;
    if (sourceItem.Get() == this) EndCopy();
    doingDragAndDrop = false;
    dragItem.Reset();
    sourceItem.Reset();
}

void ListEntryInputListener::EndCopy() {
    ListEntryInputListener* moved = dragItem.Get();
    ListEntryInputListener* source = sourceItem.Get();
    // In move mode both handles name the same entry, which must survive; only a copy is destroyed.
    if (moved && moved != source) Object::Destroy(moved->gameObject());
    if (source)
        if (engine::Group* sourceGroup = source->group()) sourceGroup->SetAlpha(1);
}
