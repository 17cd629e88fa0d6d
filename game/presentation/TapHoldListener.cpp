/*
 * Starts a timer on each press and lets its outcome decide between a hold and a tap.
 */
#include "game/presentation/TapHoldListener.h"

void TapHoldListener::OnPointerDown(engine::PointerEventData&) {
    didTapHold = false;
    StopHoldTimer();
    _timing = true;
    _holdTimer = StartRoutine(HoldTimer());
}

engine::Routine TapHoldListener::HoldTimer() {
    co_await engine::WaitForSeconds(durationThreshold);
    // Cleared before the event, so a listener that calls StopHoldTimer does not stop the routine
    // it runs in.
    _timing = false;
    // Without hold listeners didTapHold stays false, so a long press can still end as a tap.
    if (hovering && TapHoldEvent.listenerCount() > 0) {
        TapHoldEvent.Invoke();
        didTapHold = true;
    }
}

void TapHoldListener::OnPointerUp(engine::PointerEventData& e) {
    StopHoldTimer();
    if (hovering && !e.dragging && !didTapHold && TapEvent.listenerCount() > 0) TapEvent.Invoke();
}

void TapHoldListener::OnPointerEnter(engine::PointerEventData&) {
    hovering = true;
}

void TapHoldListener::OnPointerExit(engine::PointerEventData&) {
    hovering = false;
    StopHoldTimer();
}

void TapHoldListener::StopHoldTimer() {
    if (!_timing) return;
    _timing = false;
    StopRoutine(_holdTimer);
}
