// Something that tells layout groups how big an element wants to be, per axis (0: width, 1: height).
// A negative answer means "no opinion". Among the providers of one element the highest priority speaks.
// Providers are user-interface parts (UiBehaviour::layoutProvider answers for them).
#pragma once

namespace engine {

class LayoutProvider {
public:
    virtual ~LayoutProvider() = default;
    virtual float minSize(int /*axis*/) const { return -1; }
    virtual float preferredSize(int /*axis*/) const { return -1; }
    virtual float flexibleSize(int /*axis*/) const { return -1; }
    virtual int layoutPriority() const { return 0; }
    // Whether layout groups leave the element out.
    virtual bool ignoreLayout() const { return false; }
};

}  // namespace engine
