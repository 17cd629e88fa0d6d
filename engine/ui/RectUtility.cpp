/*
 * Carries screen points back into local space through the inverse placement, and local rectangles
 * forward into axis-aligned boxes.
 */
#include "engine/ui/RectUtility.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine {

bool RectUtility::ScreenPointToLocal(const Transform& rect, Vec2 screenPoint, Vec2* local) {
    Affine m = rect.LocalToWorld();
    // Without an inverse, *local stays untouched, so callers must check the result first.
    if (m.Determinant() == 0) return false;
    *local = m.Inverse().Apply(Vec3(screenPoint)).xy();
    return true;
}

bool RectUtility::ContainsScreenPoint(const Transform& rect, Vec2 screenPoint) {
    Vec2 local;
    // Tested in local space, so a rotated rectangle is matched exactly rather than by its bounding
    // box.
    return ScreenPointToLocal(rect, screenPoint, &local) && rect.rect().Contains(local);
}

Rect RectUtility::ScreenBounds(const Affine& toScreen, const Rect& local) {
    // Rotation can make any corner the outermost: a unit square turned 45 degrees needs a box
    // about 1.41 wide.
    Vec2 corners[4] = {toScreen.Apply(Vec3(local.min())).xy(), toScreen.Apply(Vec3(local.max())).xy(),
                       toScreen.Apply(Vec3(local.x, local.y + local.height)).xy(),
                       toScreen.Apply(Vec3(local.x + local.width, local.y)).xy()};
    Vec2 lo = corners[0], hi = corners[0];
    for (const Vec2& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Rect RectUtility::Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    // Spans 0..10 and 20..30 give x0 = 20 and x1 = 10; the clamp makes that width 0 instead of
    // -10.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace engine
