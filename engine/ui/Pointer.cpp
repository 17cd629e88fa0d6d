/*
 * Forwards static calls to the current engine's event system, which queues them, and answers
 * queries from the state it keeps per pointer id, so a query made right after a press does not
 * show that press yet.
 */
#include "engine/ui/Pointer.h"

#include "engine/core/Engine.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace {
EventSystem& Events() {
    return Engine::Current().GetService<EventSystem>();
}
}  // namespace

void Pointer::Press(Vec2 p, int id) {
    Events().QueuePress(id, p);
}
void Pointer::Move(Vec2 p, int id) {
    Events().QueueMove(id, p);
}
void Pointer::Release(Vec2 p, int id) {
    Events().QueueRelease(id, p);
}
void Pointer::Release(int id) {
    // Reads the position at the time of the call, as of the last processed event.
    Events().QueueRelease(id, Events().pointerPosition(id));
}

void Pointer::Tap(Vec2 p, int id) {
    Press(p, id);
    Release(p, id);
}

Vec2 Pointer::position(int id) {
    return Events().pointerPosition(id);
}

bool Pointer::isPressed(int id) {
    const PointerEventData* e = Events().pointer(id);
    // An id without event data counts as not pressed.
    return e && e->isPressed;
}

bool Pointer::isDragging(int id) {
    const PointerEventData* e = Events().pointer(id);
    return e && e->dragging;
}

}  // namespace engine
