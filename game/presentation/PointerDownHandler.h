// Raises its authored event the moment a finger goes down on its object (a dialog's link buttons carry
// one).
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiEvent.h"

class PointerDownHandler : public engine::Component, public engine::PressHandler {
public:
    // An event without arguments; its listeners are bound where the object is built.
    class ButtonPressEvent : public engine::UiEvent<> {};

    ButtonPressEvent OnPress;

    void OnPointerDown(engine::PointerEventData&) override { OnPress.Invoke(); }
};
