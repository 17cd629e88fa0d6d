/*
 * Scrolls by changing the content's anchored position, and judges edges by comparing content and
 * viewport boxes in the viewport's local space. A press clears the velocity, the start of a drag
 * records where pointer and content were, and each drag event places the content relative to that
 * pair. LateUpdate measures velocity while dragging, spends it as a glide afterwards, and raises
 * the change event by comparing with the position kept from the previous frame.
 */
#include "engine/ui/ScrollView.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/RectUtility.h"

namespace engine {

namespace {
float& Along(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float Along(const Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
}  // namespace

Transform& ScrollView::View() const {
    return viewport ? *viewport : transform();
}

ScrollView::Bounds ScrollView::ViewBounds() const {
    Rect r = View().rect();
    return {r.min(), r.max()};
}

ScrollView::Bounds ScrollView::ContentBounds() const {
    if (!content) return {};
    // The content's corners in the viewport's space.
    Affine toView = View().WorldToLocal() * content->LocalToWorld();
    // The box is in viewport space because toView ends there; rotated content is represented by
    // its enclosing box.
    Rect box = RectUtility::ScreenBounds(toView, content->rect());
    return {box.min(), box.max()};
}

Vec2 ScrollView::normalizedPosition() const {
    Bounds view = ViewBounds(), c = ContentBounds();
    Vec2 result;
    for (int axis = 0; axis < 2; ++axis) {
        // Content 300 tall in a view of 100 hides 200; with the content's bottom 50 below the
        // view's, the result is 50 / 200 = 0.25.
        float hidden = Along(c.size(), axis) - Along(view.size(), axis);
        // With nothing hidden there is no range to divide by, so the result is just 0 or 1.
        if (std::fabs(hidden) < 1e-4f || hidden < 0)
            Along(result, axis) = Along(view.min, axis) > Along(c.min, axis) ? 1.0f : 0.0f;
        else
            Along(result, axis) = (Along(view.min, axis) - Along(c.min, axis)) / hidden;
    }
    return result;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    SetNormalizedAlong(0, position.x);
    SetNormalizedAlong(1, position.y);
}

void ScrollView::SetNormalizedAlong(int axis, float value) {
    if (!content) return;
    Bounds view = ViewBounds(), c = ContentBounds();
    float hidden = Along(c.size(), axis) - Along(view.size(), axis);
    // Inverts normalizedPosition: with 200 hidden, 0.25 puts the content's low edge 50 below the
    // view's. The value is not clamped.
    float wantedMin = Along(view.min, axis) - value * hidden;
    float move = wantedMin - Along(c.min, axis);
    if (std::fabs(move) < 1e-4f) return;
    // Content and viewport are taken to share their scale: a viewport unit is a content unit.
    Vec2 anchored = content->anchoredPosition();
    Along(anchored, axis) += move;
    content->SetAnchoredPosition(anchored);
}

Vec2 ScrollView::EdgeCorrection(Vec2 delta) const {
    Bounds view = ViewBounds(), c = ContentBounds();
    // Works on the box as it would be after the move; an axis that needs no correction stays 0.
    c.min += delta;
    c.max += delta;
    Vec2 offset;
    for (int axis = 0; axis < 2; ++axis) {
        float vMin = Along(view.min, axis), vMax = Along(view.max, axis);
        float cMin = Along(c.min, axis), cMax = Along(c.max, axis);
        float& o = Along(offset, axis);
        if (cMax - cMin <= vMax - vMin) {
            // Content smaller than the view keeps to the view's start edge: the top, or the left.
            o = axis == 0 ? vMin - cMin : vMax - cMax;
        } else if (cMin > vMin) {
            // A low edge at 20 against a view edge at 0 yields -20, closing the gap.
            o = vMin - cMin;
        } else if (cMax < vMax) {
            o = vMax - cMax;
        }
    }
    return offset;
}

void ScrollView::SetContentPosition(Vec2 anchored) {
    Vec2 now = content->anchoredPosition();
    // A locked axis keeps its present coordinate, so edge corrections cannot shift it either.
    if (!horizontal) anchored.x = now.x;
    if (!vertical) anchored.y = now.y;
    if (anchored != now) content->SetAnchoredPosition(anchored);
}

void ScrollView::OnInitializePotentialDrag(PointerEventData&) {
    // Pressing stops a running glide even if no drag follows.
    velocity_ = {};
}

void ScrollView::OnBeginDrag(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content) return;
    // Measured from where the press began, so the content keeps to the finger over the drag threshold too.
    Vec2 local;
    // On failure dragging_ stays false, so OnDrag ignores this press.
    if (!RectUtility::ScreenPointToLocal(View(), e.pressPosition, &local)) return;
    pointerStart_ = local;
    contentStart_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollView::OnDrag(PointerEventData& e) {
    if (!dragging_ || !isActiveAndEnabled() || !content) return;
    Vec2 local;
    if (!RectUtility::ScreenPointToLocal(View(), e.position, &local)) return;
    // Based on the drag's start, not the last event: a finger 30 past the edge must come back
    // those 30 before the content leaves the edge.
    Vec2 target = contentStart_ + (local - pointerStart_);
    Vec2 delta = target - content->anchoredPosition();
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    SetContentPosition(content->anchoredPosition() + delta + EdgeCorrection(delta));
}

void ScrollView::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollView::Start() {
    if (!content) return;
    // Gives the first LateUpdate a position to compare with.
    previousPosition_ = content->anchoredPosition();
    hasPrevious_ = true;
}

void ScrollView::LateUpdate() {
    if (!content) return;
    float dt = static_cast<float>(Engine::Current().unscaledDeltaTime());
    Vec2 position = content->anchoredPosition();
    if (!dragging_ && inertia && (velocity_.x != 0 || velocity_.y != 0) && dt > 0) {
        // The power makes slowing independent of frame rate: at 0.135, a speed of 1000 falls to
        // about 367 after half a second and 135 after one.
        velocity_ = velocity_ * std::pow(decelerationRate, dt);
        // Exponential decay never reaches zero by itself, so speeds below 1 are cut off.
        if (std::fabs(velocity_.x) < 1) velocity_.x = 0;
        if (std::fabs(velocity_.y) < 1) velocity_.y = 0;
        Vec2 delta = velocity_ * dt;
        Vec2 correction = EdgeCorrection(delta);
        // Gliding into an edge stops there.
        if (correction.x != 0) velocity_.x = 0;
        // Only the axis that hit an edge stops; the other keeps gliding.
        if (correction.y != 0) velocity_.y = 0;
        SetContentPosition(position + delta + correction);
    } else if (dragging_ && inertia && dt > 0 && hasPrevious_) {
        Vec2 frameVelocity = (position - previousPosition_) / dt;
        // Blends towards the frame's speed to smooth jitter: a 0.02 s frame moves 20% of the way,
        // and 0.1 s or longer takes it outright.
        velocity_ = Lerp(velocity_, frameVelocity, std::fmin(1.0f, dt * 10));
    } else if (!inertia) {
        velocity_ = {};
    }
    // Read again because the glide may have moved the content; comparing positions also catches
    // drags and setters.
    Vec2 now = content->anchoredPosition();
    if (hasPrevious_ && now != previousPosition_) onValueChanged.Invoke(normalizedPosition());
    previousPosition_ = now;
    hasPrevious_ = true;
}

}  // namespace engine
