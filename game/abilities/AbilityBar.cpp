/*
 * Drives the charge display of one ability from the charge it still needs. Build attaches the
 * component, its sorting surface, the slider with its two change strips and the two particle
 * systems to one object. RefreshUI then turns the remaining charge into a fill and uses the glow's
 * playing state to tell a new readiness from an old one. The use and game-end callbacks only
 * switch particles, so the fill moves solely through RefreshUI.
 */
#include "game/abilities/AbilityBar.h"

#include "engine/core/Object.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Surface.h"
#include "game/abilities/Ability.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/DeltaSlider.h"
#include "game/presentation/FlyingIconManager.h"
#include "game/presentation/ParticleTemplates.h"
#include "game/presentation/SortingLayerNames.h"
#include "game/sequencing/OptionalManager.h"

namespace {

using engine::Color;

constexpr int BAR_SORTING_ORDER = 1;

}  // namespace

AbilityBar* AbilityBar::Build(engine::Object& object) {
    auto* bar = object.AddComponent<AbilityBar>();
    // The bar hangs below the portrait over the board's rim: it draws above the board.
    auto* above = object.AddComponent<engine::Surface>();
    above->SetOverrideSorting(true);
    above->SetSortingLayerName(SortingLayerNames::BOARD);
    above->SetSortingOrder(BAR_SORTING_ORDER);
    const DeltaSlider::MarkedBar parts =
        DeltaSlider::BuildBar(&object, "enemyHealthBarFill_ltblue", Color::FromBytes(20, 20, 30, 200));
    bar->slider = parts.slider;
    bar->deltaGainSlider = parts.gain;
    bar->deltaLoseSlider = parts.loss;
    bar->abilityGlow = ParticleTemplates::AbilityGlow(&object);
    bar->abilityBurst = ParticleTemplates::AbilityBurst(&object);
    return bar;
}

void AbilityBar::RefreshUI() {
    if (!ability) return;
    if (engine::Slider* bar = slider.Get()) {
        bar->SetMaxValue(static_cast<float>(ability->FullCharge()));
        // Read after the maximum is set, so only the change made by SetValue counts as a gain or a
        // loss.
        const float before = bar->value();
        // The fill is the charge gathered, not the charge missing: with a full charge of 90 and 30
        // still needed, the bar stands at 60.
        bar->SetValue(bar->maxValue() - static_cast<float>(ability->chargeNeeded()));
        if (bar->value() != before) {
            // The strip of the change shows it for half a second; the other one starts afresh.
            const bool rose = bar->value() > before;
            DeltaSlider* shown = (rose ? deltaGainSlider : deltaLoseSlider).Get();
            DeltaSlider* other = (rose ? deltaLoseSlider : deltaGainSlider).Get();
            if (shown) shown->RefreshUI(true, 0.5f);
            if (other) {
                other->StopRecordingDelta(nullptr);
                other->StartRecordingDelta();
            }
        }
    }

    engine::ParticleSystem* glow = abilityGlow.Get();
    if (!glow) return;
    // The glow doubles as the memory that readiness was announced: while it plays, further
    // refreshes at 0 skip the sound and the text. A bar without a glow has already returned, so it
    // announces nothing.
    if (ability->chargeNeeded() <= 0 && !glow->isPlaying()) {
        glow->Play();
        if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayEffect(audio->clipAbilityCharged);
        if (OptionalManager<FlyingIconManager>()) {
            engine::Object* text =
                FlyingIconManager::CreateText(transform().position(), READY_TEXT, READY_FONT_SIZE);
            FlyingIconManager::instance()->Float(text);
        }
    } else if (ability->chargeNeeded() > 0 && glow->isPlaying()) {
        glow->Stop();
    }
}

void AbilityBar::StopGlow() {
    if (engine::ParticleSystem* glow = abilityGlow.Get()) {
        // Clear also removes the particles already in the air, whereas RefreshUI only stops the
        // glow when charge is needed again.
        glow->Stop();
        glow->Clear();
    }
}

void AbilityBar::OnUseAbility() {
    StopGlow();
    if (engine::ParticleSystem* burst = abilityBurst.Get()) burst->Play();
}

void AbilityBar::OnDoneUseAbility() {
    if (engine::ParticleSystem* burst = abilityBurst.Get()) burst->Stop();
}

void AbilityBar::OnGameEnd() {
    StopGlow();
}

void AbilityBar::StartRecordingDelta() {
    if (DeltaSlider* strip = deltaGainSlider.Get()) strip->StartRecordingDelta();
    if (DeltaSlider* strip = deltaLoseSlider.Get()) strip->StartRecordingDelta();
}
