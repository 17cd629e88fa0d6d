/*
 * Measures and places children in a single row or column, one axis per call. Across the line the
 * largest child decides the size; along it, sizes and spacing add up. Along the line, SetLayout
 * relies on the totals that CalculateLayoutInput stored for that axis, so measuring must come
 * first and again whenever the children change.
 */
#include "engine/ui/LinearLayoutGroup.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

void LinearLayoutGroup::ChildSizes(const Child& child, int axis, bool control, bool expand, float* min,
                                   float* preferred, float* flexible) const {
    // An uncontrolled child keeps its present size, so minimum and preferred are equal and it
    // cannot shrink. Expansion still applies to it, but enlarges only its slot.
    if (!control) {
        *min = axis == 0 ? child.transform->sizeDelta().x : child.transform->sizeDelta().y;
        *preferred = *min;
        *flexible = 0;
    } else {
        *min = LayoutUtility::GetMinSize(*child.parts, axis);
        *preferred = LayoutUtility::GetPreferredSize(*child.parts, axis);
        *flexible = LayoutUtility::GetFlexibleSize(*child.parts, axis);
    }
    if (expand) *flexible = std::max(*flexible, 1.0f);
}

void LinearLayoutGroup::CalculateLayoutInput(int axis) {
    float pad = axis == 0 ? padding.horizontal() : padding.vertical();
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = pad, totalPreferred = pad, totalFlexible = 0;
    // True for a row's heights and a column's widths, false for the axis the children follow.
    bool across = isVertical_ ^ (axis == 1);
    const auto& children = rectChildren();
    for (const Child& child : children) {
        float min, preferred, flexible;
        ChildSizes(child, axis, control, expand, &min, &preferred, &flexible);
        if (across) {
            totalMin = std::max(min + pad, totalMin);
            totalPreferred = std::max(preferred + pad, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing;
            totalPreferred += preferred + spacing;
            totalFlexible += flexible;
        }
    }
    // The loop adds a spacing after every child, one too many. Children of 50 and 70 with spacing
    // 10 and padding 10 in total reach 150 and end at 140. An empty group added none and keeps
    // just its padding.
    if (!across && !children.empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    SetLayoutInput(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void LinearLayoutGroup::SetLayout(int axis) {
    Vec2 ownSize = transform().size();
    float size = axis == 0 ? ownSize.x : ownSize.y;
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float alignment = AlignmentOnAxis(axis);
    bool across = isVertical_ ^ (axis == 1);
    float inner = size - (axis == 0 ? padding.horizontal() : padding.vertical());
    const auto& children = rectChildren();
    if (across) {
        for (const Child& child : children) {
            float min, preferred, flexible;
            ChildSizes(child, axis, control, expand, &min, &preferred, &flexible);
            // With 200 inside, minimum 50 and preferred 120, a rigid child takes 120 and a
            // flexible one the full 200.
            float required = std::clamp(inner, min, flexible > 0 ? size : preferred);
            float start = GetStartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(*child.transform, axis, start, required);
            } else {
                float own = axis == 0 ? child.transform->sizeDelta().x : child.transform->sizeDelta().y;
                // The child keeps its own size, and alignment shares out the slack within its
                // slot.
                SetChildAlongAxis(*child.transform, axis, start + (required - own) * alignment);
            }
        }
        return;
    }
    float pos = axis == 0 ? padding.left : padding.top;
    float flexibleShare = 0;
    float surplus = size - totalPreferred_[axis];
    if (surplus > 0) {
        // Without flexible children the whole line is shifted by the alignment; GetStartOffset
        // adds the padding itself, so it is taken off first. Otherwise the surplus is split by
        // weight: 100 spare over weights 1 and 3 gives 25 and 75.
        if (totalFlexible_[axis] == 0)
            pos = GetStartOffset(
                axis, totalPreferred_[axis] - (axis == 0 ? padding.horizontal() : padding.vertical()));
        else
            flexibleShare = surplus / totalFlexible_[axis];
    }
    // Short of the preferred total, all children give way by the same fraction: minimum 100,
    // preferred 300 and size 200 give 0.5. Equal totals would divide by zero; the fraction then
    // stays 0, which does no harm because each child's minimum equals its preferred size.
    float minToPreferred = 0;
    if (totalMin_[axis] != totalPreferred_[axis])
        minToPreferred = Clamp01((size - totalMin_[axis]) / (totalPreferred_[axis] - totalMin_[axis]));
    for (const Child& child : children) {
        float min, preferred, flexible;
        ChildSizes(child, axis, control, expand, &min, &preferred, &flexible);
        float childSize = Lerp(min, preferred, minToPreferred) + flexible * flexibleShare;
        if (control) {
            SetChildAlongAxis(*child.transform, axis, pos, childSize);
        } else {
            float own = axis == 0 ? child.transform->sizeDelta().x : child.transform->sizeDelta().y;
            SetChildAlongAxis(*child.transform, axis, pos + (childSize - own) * alignment);
        }
        // Advances by the slot, not by the child's own size, so an uncontrolled child does not
        // shift the ones after it.
        pos += childSize + spacing;
    }
}

}  // namespace engine
