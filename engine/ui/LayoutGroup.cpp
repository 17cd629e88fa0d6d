/*
 * Supplies what the concrete groups share: the list of children that count, the stored size totals
 * and the conversion from a top-left offset to an anchored position. rectChildren refills one
 * member vector on each call, so a list obtained earlier changes with the next call.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/Object.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {
float& Along(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
}  // namespace

const std::vector<LayoutGroup::Child>& LayoutGroup::rectChildren() {
    rectChildren_.clear();
    Object* self = gameObject();
    UiSystem& ui = UiSystem::Current();
    for (int i = 0; i < self->childCount(); ++i) {
        Object* child = self->GetChild(i);
        if (!child->activeSelf() || !child->transform.isRect()) continue;
        const auto& parts = ui.PartsOf(child);
        if (LayoutUtility::IgnoresLayout(parts)) continue;
        rectChildren_.push_back({&child->transform, &parts});
    }
    return rectChildren_;
}

void LayoutGroup::SetLayoutInput(float min, float preferred, float flexible, int axis) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    return axis == 0 ? HorizontalFraction(childAlignment) : VerticalFractionFromTop(childAlignment);
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding + (axis == 0 ? padding.horizontal() : padding.vertical());
    Vec2 size = transform().size();
    float available = axis == 0 ? size.x : size.y;
    // With 300 wide, padding 10 on both sides and content of 180, the surplus is 100, and an
    // alignment of 0.5 starts at 10 + 50 = 60. Oversized content makes the surplus negative and
    // moves the start outwards.
    float surplus = available - required;
    return (axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(Transform& child, int axis, float pos) {
    SetChildAlongAxis(child, axis, pos, axis == 0 ? child.sizeDelta().x : child.sizeDelta().y);
}

void LayoutGroup::SetChildAlongAxis(Transform& child, int axis, float pos, float size) {
    child.SetAnchors({0, 1}, {0, 1});
    Vec2 sizeDelta = child.sizeDelta();
    Along(sizeDelta, axis) = size;
    child.SetSizeDelta(sizeDelta);
    Vec2 anchored = child.anchoredPosition();
    Vec2 pivot = child.pivot();
    // pos marks the child's near edge, but the anchored position belongs to its pivot, and y grows
    // upwards. With size 100, pivot 0.5 and pos 20, x becomes 70 and y becomes -70.
    Along(anchored, axis) = axis == 0 ? pos + size * pivot.x : -pos - size * (1 - pivot.y);
    child.SetAnchoredPosition(anchored);
}

}  // namespace engine
