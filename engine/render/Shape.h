// Shapes for drawing pictures by code, each a signed distance (in pixels, negative inside) with the
// box it lives in. Distances make smooth edges and let shapes be joined, cut and outlined.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Shape {
public:
    using Distance = std::function<float(Vec2)>;

    Shape(Distance distance, Rect bounds) : distance_(std::move(distance)), bounds_(bounds) {}

    float DistanceAt(Vec2 p) const { return distance_(p); }
    // Where the shape can be non-empty.
    const Rect& bounds() const { return bounds_; }

    static Shape Circle(Vec2 centre, float radius);
    static Shape Ellipse(Vec2 centre, Vec2 radii);
    static Shape RoundRect(Rect rect, float cornerRadius);
    // Corners in order (either winding); `rounding` grows the polygon by that much with round corners.
    static Shape Polygon(std::vector<Vec2> corners, float rounding = 0);
    static Shape RegularPolygon(Vec2 centre, int sides, float radius, float rotationDegrees = 0,
                                float rounding = 0);
    static Shape Star(Vec2 centre, int points, float outerRadius, float innerRadius,
                      float rotationDegrees = 0, float rounding = 0);
    // A line with round ends.
    static Shape Capsule(Vec2 from, Vec2 to, float radius);
    // A heart centred on `centre`, `size` wide.
    static Shape Heart(Vec2 centre, float size);

    Shape Union(const Shape& other) const;
    Shape Subtract(const Shape& other) const;
    Shape Intersect(const Shape& other) const;
    // The shape grown (positive) or shrunk (negative) by `by` pixels.
    Shape Grown(float by) const;
    // A band `width` wide centred on the shape's edge.
    Shape Outline(float width) const;
    Shape Translated(Vec2 by) const;

private:
    Distance distance_;
    Rect bounds_;
};

// Points on a circle, for building polygons.
std::vector<Vec2> CirclePoints(Vec2 centre, float radius, int count, float rotationDegrees = 0);

}  // namespace engine
