// The component on the intro's template through which the intro's animation starts its music and
// reports its end: its animator's events "StartMusic" and "OnComplete".
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

class IntroMovie : public engine::Component {
public:
    engine::AudioClipRef musicClip;

    // The playlist moves on to the intro's music, which plays when the music switch is on.
    void StartMusic();
    // The intro is over.
    void OnComplete();

protected:
    void Awake() override;
};
