/*
 * Sets the element's width or height, one axis per call, to the minimum or preferred size its
 * layout reports.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/Object.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

void ContentSizeFitter::SetLayout(int axis) {
    Fit fit = axis == 0 ? horizontalFit : verticalFit;
    // An unconstrained axis keeps whatever size it already has.
    if (fit == Fit::Unconstrained) return;
    const Object& self = *gameObject();
    float size = fit == Fit::MinSize ? LayoutUtility::GetMinSize(self, axis)
                                     : LayoutUtility::GetPreferredSize(self, axis);
    Vec2 s = transform().size();
    if (axis == 0)
        s.x = size;
    else
        s.y = size;
    transform().SetSize(s);
}

}  // namespace engine
