// A bar showing a value between a minimum and a maximum: its fill rectangle spans the value's share of
// the bar. An interactable slider follows the pointer that presses or drags it.
#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Transform;

class Slider : public Selectable, public PressHandler, public DragHandler, public PotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    // The fill, stretched from the bar's start to the value (may be none), and the handle placed at the
    // value (may be none).
    Handle<Transform> fillRect;
    Handle<Transform> handleRect;
    Direction direction = Direction::LeftToRight;
    bool wholeNumbers = false;
    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    // Clamped to the range (and rounded with whole numbers); raises onValueChanged when it changed.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    void SetMinValue(float v);
    void SetMaxValue(float v);
    // The value's share of the range, 0..1.
    float normalizedValue() const;
    void SetNormalizedValue(float share);

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }

private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    void FollowPointer(const PointerEventData& e);

    float value_ = 0;
    float minValue_ = 0;
    float maxValue_ = 1;
};

}  // namespace engine
