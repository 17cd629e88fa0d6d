// Tells a tap from a press held for half a second on its element: a hold fires while the finger is still
// down and over the element; a release over the element that was neither dragged nor held is a tap.
// Leaving the element ends the press's chance of a hold.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiEvent.h"

class TapHoldListener : public engine::Component,
                        public engine::PressHandler,
                        public engine::ReleaseHandler,
                        public engine::EnterHandler,
                        public engine::ExitHandler {
public:
    static constexpr float durationThreshold = 0.5f;

    engine::UiEvent<> TapHoldEvent;
    engine::UiEvent<> TapEvent;
    // The hold fired during the current press.
    bool didTapHold = false;
    // The pointer is over the element.
    bool hovering = false;

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnPointerEnter(engine::PointerEventData& e) override;
    void OnPointerExit(engine::PointerEventData& e) override;
    void StopHoldTimer();

private:
    engine::Routine HoldTimer();

    engine::RoutineId _holdTimer{};
    bool _timing = false;
};
