// A scroll view: a content rectangle moved inside a viewport by drags, kept within the viewport's
// edges, gliding on after a release. Its normalised position runs from 0 to 1 along each axis (0: the
// content's left or bottom edge shows). Changes of position raise onValueChanged once per frame.
// Children forward their drags to it (or it receives them by bubbling when they take none).
#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Transform;

class ScrollView : public UiBehaviour,
                   public PotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler {
public:
    Handle<Transform> content;
    // The visible window; the scroll view's own rectangle when none.
    Handle<Transform> viewport;
    // Which axes drags scroll; with both off the view only forwards nothing and stays put.
    bool horizontal = true;
    bool vertical = true;
    // Keep gliding after a release, slowing by this share of the speed per second left after one second.
    bool inertia = true;
    float decelerationRate = 0.135f;
    UiEvent<Vec2> onValueChanged;

    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float x) { SetNormalizedAlong(0, x); }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float y) { SetNormalizedAlong(1, y); }
    Vec2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }
    bool isDragging() const { return dragging_; }

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    struct Bounds {
        Vec2 min, max;
        Vec2 size() const { return max - min; }
    };
    Transform& View() const;
    Bounds ViewBounds() const;
    Bounds ContentBounds() const;
    void SetNormalizedAlong(int axis, float value);
    // How far the content must move to be back inside the edges after moving by `delta`.
    Vec2 EdgeCorrection(Vec2 delta) const;
    void SetContentPosition(Vec2 anchored);

    bool dragging_ = false;
    Vec2 pointerStart_;
    Vec2 contentStart_;
    Vec2 velocity_;
    Vec2 previousPosition_;
    bool hasPrevious_ = false;
};

}  // namespace engine
