/*
 * Describes flat shapes as signed distance functions, negative inside, zero on the outline and
 * positive outside, each paired with a rectangle that bounds it. The basic outlines compute their
 * distance directly, while stars, regular polygons and hearts are first turned into corner lists
 * and go through the polygon distance. The combining methods leave their operands as they are and
 * build a new shape whose function calls the captured ones, so a long chain costs more at each
 * point asked for.
 */
#include "engine/render/Shape.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

Rect Around(Vec2 centre, Vec2 half) {
    return {centre.x - half.x, centre.y - half.y, half.x * 2, half.y * 2};
}

Rect Hull(const Rect& a, const Rect& b) {
    float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    float x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect Grow(const Rect& r, float by) {
    return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

// A polygon's edge from corner i towards corner j (the one before it), kept with its length squared
// so that each distance asked for only walks the corners.
struct Edge {
    Vec2 from;
    Vec2 to;
    Vec2 along;
    float lengthSquared;
};

std::vector<Edge> EdgesOf(const std::vector<Vec2>& v) {
    std::vector<Edge> edges;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        Vec2 e = v[j] - v[i];
        edges.push_back({v[i], v[j], e, Dot(e, e)});
    }
    return edges;
}

// Needs at least one edge. Distances stay squared until the end, so a single square root serves
// the whole polygon.
float PolygonDistance(const std::vector<Edge>& edges, Vec2 p) {
    float d = Dot(p - edges[0].from, p - edges[0].from);
    float s = 1;
    for (const Edge& edge : edges) {
        Vec2 e = edge.along;
        Vec2 w = p - edge.from;
        float ee = edge.lengthSquared;
        // The nearest point of the edge, as a fraction of its length held to the segment. A
        // zero-length edge, from a repeated corner, counts as its corner instead of dividing by
        // zero.
        float t = ee > 0 ? std::clamp(Dot(w, e) / ee, 0.0f, 1.0f) : 0.0f;
        Vec2 b = w - e * t;
        d = std::min(d, Dot(b, b));
        // Even-odd test: the sign flips for each edge that crosses the horizontal line through p
        // on one side of it. Pairing >= with < counts a corner shared by two edges once, and
        // horizontal edges never flip the sign.
        bool c1 = p.y >= edge.from.y, c2 = p.y<edge.to.y, c3 = e.x * w.y> e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}

}  // namespace

std::vector<Vec2> CirclePoints(Vec2 centre, float radius, int count, float rotationDegrees) {
    std::vector<Vec2> points;
    for (int i = 0; i < count; ++i) {
        // With y growing downwards, the -90 puts the first point at the top and the rest follow
        // clockwise: 4 points unrotated are top, right, bottom, left.
        float a = (rotationDegrees - 90.0f) * kDegToRad +
                  2.0f * kPi * static_cast<float>(i) / static_cast<float>(count);
        points.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
    }
    return points;
}

Shape Shape::Circle(Vec2 centre, float radius) {
    return Shape([=](Vec2 p) { return (p - centre).Length() - radius; }, Around(centre, {radius, radius}));
}

// Exact on the outline, only an estimate elsewhere: with radii 4 and 2, a point 6 to the right of
// the centre gives (1.5 - 1) * 2 = 1, though the edge is 2 away.
Shape Shape::Ellipse(Vec2 centre, Vec2 radii) {
    float minR = std::max(std::min(radii.x, radii.y), 0.01f);
    return Shape(
        [=](Vec2 p) {
            Vec2 q{(p.x - centre.x) / radii.x, (p.y - centre.y) / radii.y};
            return (q.Length() - 1.0f) * minR;
        },
        Around(centre, radii));
}

Shape Shape::RoundRect(Rect rect, float cornerRadius) {
    Vec2 centre = rect.center();
    Vec2 half = rect.size() / 2;
    // A radius beyond half the shorter side is cut to it: a 10 by 4 rectangle asked for 5 gets 2,
    // which makes its ends half circles.
    float r = std::min({cornerRadius, half.x, half.y});
    return Shape(
        [=](Vec2 p) {
            Vec2 q{std::fabs(p.x - centre.x) - half.x + r, std::fabs(p.y - centre.y) - half.y + r};
            Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
            return outside.Length() + std::min(std::max(q.x, q.y), 0.0f) - r;
        },
        rect);
}

// Needs at least one corner. Rounding is added outside the corners given, so the bounds grow by
// the same amount.
Shape Shape::Polygon(std::vector<Vec2> corners, float rounding) {
    Rect bounds{corners[0].x, corners[0].y, 0, 0};
    for (Vec2 c : corners) bounds = Hull(bounds, {c.x, c.y, 0, 0});
    return Shape(
        [edges = EdgesOf(corners), rounding](Vec2 p) { return PolygonDistance(edges, p) - rounding; },
        Grow(bounds, rounding));
}

Shape Shape::RegularPolygon(Vec2 centre, int sides, float radius, float rotationDegrees, float rounding) {
    return Polygon(CirclePoints(centre, radius, sides, rotationDegrees), rounding);
}

Shape Shape::Star(Vec2 centre, int points, float outerRadius, float innerRadius, float rotationDegrees,
                  float rounding) {
    std::vector<Vec2> corners;
    auto outer = CirclePoints(centre, outerRadius, points, rotationDegrees);
    auto inner =
        CirclePoints(centre, innerRadius, points, rotationDegrees + 180.0f / static_cast<float>(points));
    // Outer and inner corners must alternate, since the polygon joins neighbours in the list; the
    // inner ring is turned half a step, 36 degrees for five points.
    for (int i = 0; i < points; ++i) {
        corners.push_back(outer[static_cast<size_t>(i)]);
        corners.push_back(inner[static_cast<size_t>(i)]);
    }
    return Polygon(std::move(corners), rounding);
}

Shape Shape::Capsule(Vec2 from, Vec2 to, float radius) {
    Rect bounds = Grow(Hull({from.x, from.y, 0, 0}, {to.x, to.y, 0, 0}), radius);
    return Shape(
        [=](Vec2 p) {
            Vec2 pa = p - from, ba = to - from;
            float bb = Dot(ba, ba);
            float t = bb > 0 ? std::clamp(Dot(pa, ba) / bb, 0.0f, 1.0f) : 0.0f;
            return (pa - ba * t).Length() - radius;
        },
        bounds);
}

Shape Shape::Heart(Vec2 centre, float size) {
    // The classic heart curve, 32 units wide, sampled into a polygon; y grows downwards in pictures.
    std::vector<Vec2> corners;
    // 32 units of curve plus one unit of rounding on either side make 34, so the finished heart is
    // `size` wide.
    float scale = size / 34.0f;
    for (int i = 0; i < 72; ++i) {
        float t = 2.0f * kPi * static_cast<float>(i) / 72.0f;
        float s = std::sin(t);
        float x = 16 * s * s * s;
        float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        // The curve runs from about 12 above to 17 below its origin; the 2.5 centres it
        // vertically.
        corners.push_back({centre.x + x * scale, centre.y - (y + 2.5f) * scale});
    }
    return Polygon(std::move(corners), scale);
}

Shape Shape::Union(const Shape& other) const {
    return Shape([a = distance_, b = other.distance_](Vec2 p) { return std::min(a(p), b(p)); },
                 Hull(bounds_, other.bounds_));
}

Shape Shape::Subtract(const Shape& other) const {
    // Negating b swaps its inside and outside: a point at -3 in a and -1 in b gives 1, now
    // outside. Cutting away never enlarges the shape, so the bounds stand.
    return Shape([a = distance_, b = other.distance_](Vec2 p) { return std::max(a(p), -b(p)); }, bounds_);
}

Shape Shape::Intersect(const Shape& other) const {
    return Shape([a = distance_, b = other.distance_](Vec2 p) { return std::max(a(p), b(p)); }, bounds_);
}

Shape Shape::Grown(float by) const {
    // A negative amount shrinks the shape but keeps the old bounds, which still enclose it.
    return Shape([a = distance_, by](Vec2 p) { return a(p) - by; }, Grow(bounds_, std::max(by, 0.0f)));
}

// Keeps a band reaching half the width to each side of the edge: at width 4, a point 1 outside
// gives -1 and one 5 inside gives 3.
Shape Shape::Outline(float width) const {
    return Shape([a = distance_, half = width / 2](Vec2 p) { return std::fabs(a(p)) - half; },
                 Grow(bounds_, width / 2));
}

Shape Shape::Translated(Vec2 by) const {
    // Moves the point back instead of the shape: after a shift of 10, x = 12 reads the original at
    // 2.
    return Shape([a = distance_, by](Vec2 p) { return a(p - by); },
                 {bounds_.x + by.x, bounds_.y + by.y, bounds_.width, bounds_.height});
}

}  // namespace engine
