// What the pointer event handlers are told about one pointer (the mouse or one finger).
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Graphic;

// The graphic a screen point hits, topmost first.
struct RaycastResult {
    Handle<Object> object;
    Handle<Graphic> graphic;
    Vec2 screenPosition;
    bool isValid() const { return static_cast<bool>(object); }
};

class PointerEventData {
public:
    // The mouse; fingers have ids from 0.
    static constexpr int kMouse = -1;

    int pointerId = kMouse;
    // Screen pixels from the bottom-left corner, y up.
    Vec2 position;
    // Movement since the last event of this pointer.
    Vec2 delta;
    // Where the current press began.
    Vec2 pressPosition;
    bool isPressed = false;

    // What the pointer is over now, and the objects it entered on the way there (innermost first).
    Handle<Object> pointerEnter;
    std::vector<Handle<Object>> hovered;
    // The object that took the press, and the one that was hit when it began.
    Handle<Object> pointerPress;
    Handle<Object> rawPointerPress;
    // The object that takes drags of this press, and whether a drag is in progress.
    Handle<Object> pointerDrag;
    bool dragging = false;
    // Whether a release over the pressed object still counts as a click.
    bool eligibleForClick = false;
    // Whether the drag waits for the pointer to travel the drag threshold.
    bool useDragThreshold = true;
    int clickCount = 0;
    double clickTime = 0;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // Set by a handler that consumed the event.
    bool used = false;

    bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
    void Use() { used = true; }
};

}  // namespace engine
