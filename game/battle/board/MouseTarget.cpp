/*
 * Every handler looks the dispatcher up and forwards its own object with the event's pointer id,
 * which lets the dispatcher tell the drawing finger from others.
 */
#include "game/battle/board/MouseTarget.h"

#include "game/battle/board/MouseManager.h"
#include "game/sequencing/OptionalManager.h"

namespace {

// A scene without the dispatcher (a tool, a menu test) simply drops the events.
MouseManager* Dispatcher() {
    // Looked up anew for each event, so no pointer to the dispatcher is kept between events.
    return OptionalManager<MouseManager>();
}

}  // namespace

void MouseTarget::OnPointerClick(engine::PointerEventData& e) {
    if (MouseManager* mouse = Dispatcher()) mouse->ProcessClick(gameObject(), e.pointerId);
}

void MouseTarget::OnPointerEnter(engine::PointerEventData& e) {
    if (MouseManager* mouse = Dispatcher()) mouse->ProcessEnter(gameObject(), e.pointerId);
}

void MouseTarget::OnPointerExit(engine::PointerEventData& e) {
    if (MouseManager* mouse = Dispatcher()) mouse->ProcessExit(gameObject(), e.pointerId);
}

void MouseTarget::OnPointerDown(engine::PointerEventData& e) {
    if (MouseManager* mouse = Dispatcher()) mouse->ProcessDown(gameObject(), e.pointerId);
}

void MouseTarget::OnPointerUp(engine::PointerEventData& e) {
    if (MouseManager* mouse = Dispatcher()) mouse->ProcessUp(gameObject(), e.pointerId);
}
