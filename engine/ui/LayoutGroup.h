// Base of the layout groups: an element that places and sizes its children. The layout pass asks every
// group for its own size needs (children before parents), then lets it place its children (parents
// first), widths before heights.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/LayoutProvider.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

class Transform;

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

class LayoutGroup : public UiBehaviour, public LayoutProvider {
public:
    Padding padding;
    Alignment childAlignment = Alignment::UpperLeft;

    // Works out the group's own min, preferred and flexible size along the axis from its children.
    virtual void CalculateLayoutInput(int axis) = 0;
    // Places and sizes the children along the axis inside the group's rectangle.
    virtual void SetLayout(int axis) = 0;

    float minSize(int axis) const override { return totalMin_[axis]; }
    float preferredSize(int axis) const override { return totalPreferred_[axis]; }
    float flexibleSize(int axis) const override { return totalFlexible_[axis]; }
    const LayoutProvider* layoutProvider() const override { return this; }

protected:
    struct Child {
        Transform* transform;
        // Its user-interface parts (UiSystem::PartsOf).
        const std::vector<UiBehaviour*>* parts;
    };

    LayoutGroup() : UiBehaviour(kLayoutGroup) {}

    // The active rectangle children that take part in layout, in sibling order.
    const std::vector<Child>& rectChildren();
    void SetLayoutInput(float min, float preferred, float flexible, int axis);
    // The offset from the group's edge (left, or top) at which content of that size starts.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float AlignmentOnAxis(int axis) const;
    // Anchors the child at the group's top-left and puts it `pos` in from the edge; sizes it when asked.
    static void SetChildAlongAxis(Transform& child, int axis, float pos);
    static void SetChildAlongAxis(Transform& child, int axis, float pos, float size);

    float totalMin_[2] = {0, 0};
    float totalPreferred_[2] = {0, 0};
    float totalFlexible_[2] = {0, 0};

private:
    std::vector<Child> rectChildren_;
};

}  // namespace engine
