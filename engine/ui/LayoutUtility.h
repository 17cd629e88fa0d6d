// The size an element asks of a layout group, read from its layout providers.
#pragma once

namespace engine {

class Object;

class LayoutUtility {
public:
    static float GetMinSize(const Object& element, int axis);
    // At least the minimum size.
    static float GetPreferredSize(const Object& element, int axis);
    static float GetFlexibleSize(const Object& element, int axis);
    // Whether a layout group leaves the element out (an enabled layout element says so).
    static bool IgnoresLayout(const Object& element);
};

}  // namespace engine
