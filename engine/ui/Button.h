// A button: a click on it (press and release over it, no drag in between) runs its click listeners
// while it is interactable. A non-interactable button still takes the press and the click, and does
// nothing; it keeps the press, so a parent that takes presses does not get it.
#pragma once

#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button : public Selectable, public PressHandler, public ClickHandler {
public:
    UiEvent<> onClick;

    Button() = default;
    // A copied button starts without listeners: the ones added at run time act on the original's objects.
    Button(const Button& other) : Selectable(other), PressHandler(other), ClickHandler(other) {}
    std::unique_ptr<Component> Copy() const override { return CopyOf(*this); }

    void OnPointerDown(PointerEventData&) override {}
    void OnPointerClick(PointerEventData& e) override;
};

}  // namespace engine
