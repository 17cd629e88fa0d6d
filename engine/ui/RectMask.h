// A rectangular mask: its subtree is drawn, and can be hit, only inside its rectangle.
#pragma once

#include "engine/ui/RaycastFilter.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

class RectMask : public UiBehaviour, public RaycastFilter {
public:
    RectMask() : UiBehaviour(kRectMask) {}

    bool IsRaycastLocationValid(Vec2 screenPoint) const override;
};

}  // namespace engine
