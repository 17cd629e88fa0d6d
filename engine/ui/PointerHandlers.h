// The pointer events a component can take. A component implements the ones it wants; an event goes to
// the hit object or, for press, click and the drag events, the nearest ancestor that takes it.
#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

// The pointer went down on the element.
class PressHandler {
public:
    virtual ~PressHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};

// The pointer that went down on the element came up (wherever it is now).
class ReleaseHandler {
public:
    virtual ~ReleaseHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};

// The pointer came over the element.
class EnterHandler {
public:
    virtual ~EnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};

// The pointer left the element.
class ExitHandler {
public:
    virtual ~ExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;
};

// Pressed and released over the element without a drag taking the press away.
class ClickHandler {
public:
    virtual ~ClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};

// A press on the element might become a drag (sent at press time).
class PotentialDragHandler {
public:
    virtual ~PotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};

// The pointer travelled the drag threshold.
class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};

// The pointer moved during a drag.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};

// The drag ended with the release.
class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};

// A drag (begun anywhere) was released over the element; sent before the dragged object's end of drag.
class DropHandler {
public:
    virtual ~DropHandler() = default;
    virtual void OnDrop(PointerEventData& e) = 0;
};

}  // namespace engine
