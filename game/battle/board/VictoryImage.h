// The victory picture's sounds: its authored animation calls these at its key frames, so that each
// sound stays in step with the picture.
#pragma once

#include "engine/core/Component.h"

class VictoryImage : public engine::Component {
public:
    void PlayFanfare();
    void PlayGears();
    void PlayCrank();
    void PlayExplosion();
};
