// Base of the user-interface components. Each says what kind of part it is and registers with the
// user-interface service when it wakes, so that the layout and draw walks find the parts of an object
// without searching its components.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class LayoutProvider;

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
    // The part's layout sizes, when it has any.
    virtual const LayoutProvider* layoutProvider() const { return nullptr; }

protected:
    explicit UiBehaviour(unsigned kinds = 0) : kinds_(kinds) {}
    // Registration with the service; parts have no other use for these hooks.
    void Awake() final;
    void OnDestroy() final;

private:
    unsigned kinds_;
};

}  // namespace engine
