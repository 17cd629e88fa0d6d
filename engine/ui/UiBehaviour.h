// Base of the user-interface components. Each says what kind of part it is, so that the layout and draw
// walks classify the components of an object with one cast.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class UiBehaviour : public Component {
public:
    enum Kind : unsigned {
        kGraphic = 1u << 0,
        kText = 1u << 1,
        kSurface = 1u << 2,
        kRaycaster = 1u << 3,
        kGroup = 1u << 4,
        kRectMask = 1u << 5,
        kLayoutGroup = 1u << 6,
        kSizeFitter = 1u << 7,
    };

    unsigned uiKinds() const { return kinds_; }

protected:
    explicit UiBehaviour(unsigned kinds = 0) : kinds_(kinds) {}

private:
    unsigned kinds_;
};

}  // namespace engine
