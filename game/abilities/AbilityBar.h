// A hero's charge bar: it fills as the first active ability charges, glows with a "Ready!" once the
// ability is ready, and bursts when it is used.
#pragma once

#include <memory>

#include "engine/core/Handle.h"
#include "game/battle/combat/ChargeBar.h"

namespace engine {
class Object;
class ParticleSystem;
class Slider;
}  // namespace engine

class Ability;
class DeltaSlider;

class AbilityBar : public ChargeBar {
public:
    static constexpr const char* READY_TEXT = "Ready!";
    static constexpr int READY_FONT_SIZE = 48;

    engine::Handle<engine::Slider> slider;
    // Strips beside the bar that show the last gain and the last loss.
    engine::Handle<DeltaSlider> deltaGainSlider;
    engine::Handle<DeltaSlider> deltaLoseSlider;
    // The ability shown: the hero's first active ability. Held so that a bar left showing an ability of an
    // earlier build never reads a dropped instance.
    std::shared_ptr<Ability> ability;
    // Plays while the ability is ready; optional.
    engine::Handle<engine::ParticleSystem> abilityGlow;
    // Plays while the ability is being used.
    engine::Handle<engine::ParticleSystem> abilityBurst;

    // The bar on `object`: a dark track, the charge's fill with its gain and loss marks, the glow while
    // ready and the burst of a use. Takes no taps: a press on the hero goes to the hero.
    static AbilityBar* Build(engine::Object& object);

    // Shows the ability's remaining charge; the first refresh at 0 lights the glow, plays the charged
    // sound and floats "Ready!".
    void RefreshUI();
    void OnUseAbility();
    void OnDoneUseAbility();
    void OnGameEnd() override;
    void StartRecordingDelta() override;

private:
    void StopGlow();
};
