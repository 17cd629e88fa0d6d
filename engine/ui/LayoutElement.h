// Tells layout groups the sizes its element wants, overriding what the element's graphics say.
// A negative size means "not set".
#pragma once

#include "engine/ui/LayoutProvider.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

class LayoutElement : public UiBehaviour, public LayoutProvider {
public:
    bool ignore = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
    int priority = 1;

    float minSize(int axis) const override { return axis == 0 ? minWidth : minHeight; }
    float preferredSize(int axis) const override { return axis == 0 ? preferredWidth : preferredHeight; }
    float flexibleSize(int axis) const override { return axis == 0 ? flexibleWidth : flexibleHeight; }
    int layoutPriority() const override { return priority; }
    bool ignoreLayout() const override { return ignore; }
    const LayoutProvider* layoutProvider() const override { return this; }
};

}  // namespace engine
