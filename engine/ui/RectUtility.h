// Screen points and rectangles. User-interface surfaces draw straight onto the screen, so world space is
// screen space: pixels from the bottom-left corner, y up.
#pragma once

#include "engine/core/Math.h"

namespace engine {

class Transform;

class RectUtility {
public:
    // The point in the rectangle's local space (the pivot at the origin); false when the placement is
    // degenerate (zero scale) and there is no such point.
    static bool ScreenPointToLocal(const Transform& rect, Vec2 screenPoint, Vec2* local);
    // Whether the point lies inside the rectangle (edges included).
    static bool ContainsScreenPoint(const Transform& rect, Vec2 screenPoint);
    // The axis-aligned screen box around a local rectangle placed by `toScreen`.
    static Rect ScreenBounds(const Affine& toScreen, const Rect& local);
    static Rect Intersect(const Rect& a, const Rect& b);
};

}  // namespace engine
