/*
 * Tests the pointer's local offset from the pivot against limits scaled from the element's size.
 */
#include "engine/ui/ShapeMask.h"

#include "engine/core/Transform.h"
#include "engine/ui/RectUtility.h"

namespace engine {

bool ShapeMask::IsRaycastLocationValid(Vec2 screenPoint) const {
    Vec2 p;
    if (!RectUtility::ScreenPointToLocal(transform(), screenPoint, &p)) return false;
    Vec2 size = transform().sizeDelta();
    switch (shape) {
        case Shape::Radius:
            // At width 200 and radiusPercent 0.5, points nearer than 100 pass; height plays no
            // part.
            return p.Length() < size.x * radiusPercent;
        case Shape::Box:
            return p.x > -size.x * leftPercent && p.x < size.x * rightPercent && p.y > -size.y * botPercent &&
                   p.y < size.y * topPercent;
        case Shape::Alpha:
            break;
    }
    return false;
}

}  // namespace engine
