#include "game/battle/board/MouseTarget.h"

#include "game/battle/board/MouseManager.h"
#include "game/battle/board/OptionalManager.h"

namespace {

// A scene without the dispatcher (a tool, a menu test) simply drops the events.
MouseManager* Dispatcher() {
    return OptionalManager<MouseManager>();
}

}  // namespace

void MouseTarget::OnPointerClick(engine::PointerEventData&) {
    if (MouseManager* mouse = Dispatcher()) mouse->ProcessClick(gameObject());
}

void MouseTarget::OnPointerEnter(engine::PointerEventData&) {
    if (MouseManager* mouse = Dispatcher()) mouse->ProcessEnter(gameObject());
}

void MouseTarget::OnPointerExit(engine::PointerEventData&) {
    if (MouseManager* mouse = Dispatcher()) mouse->ProcessExit(gameObject());
}

void MouseTarget::OnPointerDown(engine::PointerEventData&) {
    if (MouseManager* mouse = Dispatcher()) mouse->ProcessDown(gameObject());
}

void MouseTarget::OnPointerUp(engine::PointerEventData&) {
    if (MouseManager* mouse = Dispatcher()) mouse->ProcessUp(gameObject());
}
