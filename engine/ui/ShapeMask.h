// A hit filter that narrows the part of an element that takes pointer events to a circle or a box
// around its pivot, sized as fractions of the element's width and height.
#pragma once

#include "engine/ui/RaycastFilter.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

class ShapeMask : public UiBehaviour, public RaycastFilter {
public:
    enum class Shape {
        // A circle around the pivot.
        Radius = 0,
        // Declared for masks by the picture's transparency; rejects every point.
        Alpha = 1,
        // A box around the pivot.
        Box = 2,
    };

    Shape shape = Shape::Radius;
    // Circle radius as a fraction of the element's width.
    float radiusPercent = 0.5f;
    // Box extent left and right of the pivot, as fractions of the width.
    float leftPercent = 0.5f, rightPercent = 0.5f;
    // Box extent below and above the pivot, as fractions of the height.
    float botPercent = 0.5f, topPercent = 0.5f;

    // The width and height are those set on the element (its size when its anchors coincide); the point is
    // taken in the element's local space, the pivot at the origin. Edges are outside.
    bool IsRaycastLocationValid(Vec2 screenPoint) const override;
};

}  // namespace engine
