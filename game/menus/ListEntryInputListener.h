// The pointer input of an entry of a list: a tap; optionally a drag-and-drop of the entry (or of a copy
// of it) onto another entry; and every other drag handed on to the swipe listener above it, so that a
// page still swipes when the finger starts on an entry. At most one drag-and-drop runs at a time.
//
//   press -> release with no drag between: a tap.
//   press -> drag: a drag-and-drop when the entry allows one and carries a group, and the finger went
//            more up or down than sideways (or page swiping is off); otherwise a swipe.
//   drop:  on the entry under the finger, before the dragged entry's end of drag; the entry always goes
//          back to its place.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class Group;
class Object;
}  // namespace engine
class SwipeListener;

class ListEntryInputListener : public engine::Component,
                               public engine::PressHandler,
                               public engine::ReleaseHandler,
                               public engine::BeginDragHandler,
                               public engine::EndDragHandler,
                               public engine::DragHandler,
                               public engine::DropHandler,
                               public engine::EnterHandler,
                               public engine::ExitHandler {
public:
    // The entry can be dragged and dropped.
    bool doDragAndDrop = false;
    // Drags that do not become a drag-and-drop go to the swipe listener.
    bool doPageSwiping = true;
    // A copy of the entry is dragged; the entry stays in place, fully transparent.
    bool cloneOnDrag = false;
    // The entry turns half transparent while a dragged entry is over it.
    bool fadeOnDragOver = false;

    // A press and release with no drag between them.
    engine::UiEvent<> TapEvent;
    // Raised on the entry where the drag began, with the entry it was dropped on.
    engine::UiEvent<ListEntryInputListener*> DropEvent;

    // The nearest swipe listener above the entry, found at the first handed-on drag.
    engine::Handle<SwipeListener> swipeListener;
    // The pointer went down on this entry and no drag has begun since.
    bool hovering = false;
    // The pointer's screen position at the press.
    engine::Vec3 startPos;
    // Where the entry was, and under what, when its own drag began (move mode).
    engine::Vec3 dragItemStartPos;
    engine::Handle<engine::Object> dragItemStartParent;

    // Shared by every entry: the drag-and-drop under way, the object being moved (the entry itself or its
    // copy) and the entry where the drag began. Held by handle, so a page refilled during a drag leaves
    // nothing dangling.
    static inline bool doingDragAndDrop = false;
    static inline engine::Handle<ListEntryInputListener> dragItem;
    static inline engine::Handle<ListEntryInputListener> sourceItem;

    ListEntryInputListener() = default;
    // A copy keeps the switches and starts with no listeners and no drag of its own.
    ListEntryInputListener(const ListEntryInputListener& other);
    std::unique_ptr<engine::Component> Copy() const override { return CopyOf(*this); }

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnDrop(engine::PointerEventData& e) override;
    void OnPointerEnter(engine::PointerEventData& e) override;
    void OnPointerExit(engine::PointerEventData& e) override;

protected:
    // An entry destroyed during its drag (its page refilled) takes its copy and the shared state along:
    // no end of drag will come for it.
    void OnDestroy() override;

private:
    // The entry's group transparency, or none.
    engine::Group* group() const;
    SwipeListener* FindSwipeListener();
    // Opacity `alpha` while a dragged entry other than this one is over it.
    void FadeForDragOver(float alpha);
    // Destroys the dragged copy, if it is one, and shows the source again.
    static void EndCopy();
};
