// Pointer input as the app and the tests feed it: screen positions in pixels from the bottom-left corner,
// y up. Events are queued and take effect in the next frame's input phase, hit-tested like a finger.
//
//   Pointer::Press({100, 200}); Pointer::Move({140, 200}); Pointer::Release({140, 200}); engine.Frame(dt);
#pragma once

#include "engine/core/Math.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Pointer {
public:
    static constexpr int kMouse = PointerEventData::kMouse;

    static void Press(Vec2 screenPoint, int pointerId = kMouse);
    static void Move(Vec2 screenPoint, int pointerId = kMouse);
    static void Release(Vec2 screenPoint, int pointerId = kMouse);
    // Releases where the pointer last was.
    static void Release(int pointerId = kMouse);
    // A press and release at one point, in the same frame.
    static void Tap(Vec2 screenPoint, int pointerId = kMouse);

    // As of the last processed event.
    static Vec2 position(int pointerId = kMouse);
    static bool isPressed(int pointerId = kMouse);
    static bool isDragging(int pointerId = kMouse);
};

}  // namespace engine
