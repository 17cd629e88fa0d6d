// A component that narrows where a pointer may hit the user-interface element it sits on (or below).
#pragma once

#include "engine/core/Math.h"

namespace engine {

class RaycastFilter {
public:
    virtual ~RaycastFilter() = default;
    // Whether a pointer at this screen point (pixels from the bottom-left, y up) may hit the element.
    virtual bool IsRaycastLocationValid(Vec2 screenPoint) const = 0;
};

}  // namespace engine
