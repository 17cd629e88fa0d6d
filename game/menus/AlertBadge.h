// The small badge on a navigation button that something waits there (the free gift); its picture pulses
// from the first time it shows until it is destroyed.
#pragma once

#include "engine/core/Component.h"

class AlertBadge : public engine::Component {
public:
    static constexpr float PULSE_SCALE = 1.25f;
    static constexpr float PULSE_DURATION = 0.5f;

protected:
    void OnEnable() override;

private:
    bool _pulsing = false;
};
