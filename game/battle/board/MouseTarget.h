// Base of every touchable battle object (board squares, heroes, enemies): takes the five pointer events of
// the user-interface layer on its object and hands them, with that object, to the pointer dispatcher.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

class MouseTarget : public engine::Component,
                    public engine::ClickHandler,
                    public engine::EnterHandler,
                    public engine::ExitHandler,
                    public engine::PressHandler,
                    public engine::ReleaseHandler {
public:
    void OnPointerClick(engine::PointerEventData& e) override;
    void OnPointerEnter(engine::PointerEventData& e) override;
    void OnPointerExit(engine::PointerEventData& e) override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
};
