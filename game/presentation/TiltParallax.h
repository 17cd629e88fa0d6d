// Meant to move its object with the device's tilt; it only logs the tilt. This desktop build has no
// gyroscope, so the attitude it logs is level.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class TiltParallax : public engine::Component {
public:
    // The device's attitude in degrees, as the gyroscope reports it.
    engine::Vec3 attitude{0, 0, 0};

protected:
    void Start() override;
    void Update() override;
};
