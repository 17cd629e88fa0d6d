// The size an element asks of a layout group, read from its layout providers.
#pragma once

#include <vector>

namespace engine {

class Object;
class UiBehaviour;

class LayoutUtility {
public:
    static float GetMinSize(const Object& element, int axis);
    // At least the minimum size.
    static float GetPreferredSize(const Object& element, int axis);
    static float GetFlexibleSize(const Object& element, int axis);
    // Whether a layout group leaves the element out (an enabled layout element says so).
    static bool IgnoresLayout(const Object& element);

    // The same, from an element's user-interface parts (UiSystem::PartsOf).
    using Parts = std::vector<UiBehaviour*>;
    static float GetMinSize(const Parts& parts, int axis);
    static float GetPreferredSize(const Parts& parts, int axis);
    static float GetFlexibleSize(const Parts& parts, int axis);
    static bool IgnoresLayout(const Parts& parts);
};

}  // namespace engine
