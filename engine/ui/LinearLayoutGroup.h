// A layout group that stacks its children in a row or a column, with spacing, optionally sizing them and
// sharing out spare room.
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    // Whether the group sets its children's widths and heights from their layout sizes.
    bool childControlWidth = true;
    bool childControlHeight = true;
    // Whether children share out spare room even when they ask for none.
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    void CalculateLayoutInput(int axis) override;
    void SetLayout(int axis) override;

protected:
    explicit LinearLayoutGroup(bool isVertical) : isVertical_(isVertical) {}

private:
    void ChildSizes(const Child& child, int axis, bool control, bool expand, float* min, float* preferred,
                    float* flexible) const;

    bool isVertical_;
};

}  // namespace engine
