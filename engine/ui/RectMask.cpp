/*
 * Accepts a pointer only when the screen point, taken into this element's local space, lies within
 * its rectangle.
 */
#include "engine/ui/RectMask.h"

#include "engine/core/Transform.h"
#include "engine/ui/RectUtility.h"

namespace engine {

bool RectMask::IsRaycastLocationValid(Vec2 screenPoint) const {
    return RectUtility::ContainsScreenPoint(transform(), screenPoint);
}

}  // namespace engine
