// Restarts its object's current animation at a random point of its length, when its animation fires the
// event "Offset", so that many copies of one animation do not move in step. With blink, a later event may
// draw a new point.
#pragma once

#include "engine/core/Component.h"

class OffsetAnimation : public engine::Component {
public:
    // Authored: the restart may happen again.
    bool blink = false;
    bool offsetAlready = false;

    // The animation event.
    void Offset();

protected:
    void Awake() override;
};
