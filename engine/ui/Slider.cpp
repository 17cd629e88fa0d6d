/*
 * Turns set values, range changes and pointer positions into one clamped number and moves the fill
 * and handle to match. Pointer events pass through FollowPointer and SetNormalizedValue to
 * SetValue, and each of these paths ends in Set, which clamps, stores, redraws and then notifies.
 * The direction and the two rectangles are read afresh by each Set, so a change to them shows at
 * the next one.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/ui/RectUtility.h"

namespace engine {

void Slider::SetValue(float v) {
    Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

void Slider::SetMinValue(float v) {
    minValue_ = v;
    Set(value_, true);
}

void Slider::SetMaxValue(float v) {
    maxValue_ = v;
    // Set again because the new range may exclude the value. With value 1 in 0..1, a new maximum
    // of 4 keeps the value and raises no event, but the share drawn falls from 1 to 0.25.
    Set(value_, true);
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero. A reversed one works: 7.5 between 10 and 0 gives -2.5 /
    // -10 = 0.25.
    if (maxValue_ == minValue_) return 0;
    return Clamp01((value_ - minValue_) / (maxValue_ - minValue_));
}

void Slider::SetNormalizedValue(float share) {
    SetValue(Lerp(minValue_, maxValue_, Clamp01(share)));
}

void Slider::Set(float v, bool notify) {
    float lo = std::fmin(minValue_, maxValue_), hi = std::fmax(minValue_, maxValue_);
    float clamped = std::isnan(v) ? lo : std::fmin(hi, std::fmax(lo, v));
    if (wholeNumbers) clamped = std::round(clamped);
    bool changed = clamped != value_;
    value_ = clamped;
    UpdateVisuals();
    // Raised last, so a listener that reads the slider finds the new value stored and drawn.
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
    float share = normalizedValue();
    bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    int axis = vertical ? 1 : 0;
    auto setAxis = [axis](Vec2 v, float x) { return axis == 0 ? Vec2{x, v.y} : Vec2{v.x, x}; };
    if (fillRect) {
        Vec2 lo = fillRect->anchorMin(), hi = fillRect->anchorMax();
        // Reversed at share 0.25, the fill spans 0.75..1 and the handle sits at 0.75; the anchors
        // on the other axis keep their values.
        lo = setAxis(lo, reversed ? 1 - share : 0);
        hi = setAxis(hi, reversed ? 1 : share);
        fillRect->SetAnchors(lo, hi);
    }
    if (handleRect) {
        float at = reversed ? 1 - share : share;
        handleRect->SetAnchors(setAxis(handleRect->anchorMin(), at), setAxis(handleRect->anchorMax(), at));
    }
}

void Slider::FollowPointer(const PointerEventData& e) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    Vec2 local;
    Transform& t = transform();
    if (!RectUtility::ScreenPointToLocal(t, e.position, &local)) return;
    Rect r = t.rect();
    bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    float length = vertical ? r.height : r.width;
    if (length <= 0) return;
    // Measured from the rectangle's low edge: with x = -50 and width 100, a pointer at -25 gives
    // 0.25. Past either end, SetNormalizedValue clamps the share.
    float share = vertical ? (local.y - r.y) / length : (local.x - r.x) / length;
    SetNormalizedValue(reversed ? 1 - share : share);
}

void Slider::OnPointerDown(PointerEventData& e) {
    FollowPointer(e);
}
void Slider::OnDrag(PointerEventData& e) {
    FollowPointer(e);
}

}  // namespace engine
