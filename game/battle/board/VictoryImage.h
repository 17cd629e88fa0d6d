// The victory picture: a banner with the word under gold rays, a train of gears worked by a crank, and
// a blast at the end. Its animation calls the four sounds below at its key frames, so that each sound
// stays in step with the picture.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Template.h"

class VictoryImage : public engine::Component {
public:
    // Seconds into the picture's animation at which each sound is called.
    static constexpr float FANFARE_AT = 0.05f;
    static constexpr float GEARS_AT = 0.55f;
    static constexpr float CRANK_AT = 1.3f;
    static constexpr float EXPLOSION_AT = 2.1f;
    // The length of the animation; the rays and gears then turn on at rest.
    static constexpr float LENGTH = 2.6f;

    void PlayFanfare();
    void PlayGears();
    void PlayCrank();
    void PlayExplosion();

    // The picture with its animation, which starts as soon as it is made.
    static engine::Template Prefab();

protected:
    void Awake() override;
};
