// The menu tip of the map's bodies button, once more than 14 levels are completed: the map dims around
// the button, a dialog says what it is for, and the tip marks itself done when the player taps.
#pragma once

#include <optional>

#include "game/tutorials/Tutorial.h"

class BodiesButtonTutorial : public Tutorial {
public:
    static constexpr const char* ID = "BodiesButtonTutorial";
    static constexpr float DIMMER_OPACITY = 0.6875f;
    // The swirl's particles while the map is dimmed, and as the map draws them.
    static constexpr const char* DIMMED_PARTICLES_LAYER = "DialogParticles";
    static constexpr const char* PARTICLES_LAYER = "AboveParticles";

    BodiesButtonTutorial() { id = ID; }

    void Setup() override;
    // Takes the dimmer away and draws the swirl as the map does, when the tip still holds them.
    void CleanUp() override;

private:
    void DimAroundButton();
    std::optional<int> dimmer_;
};
