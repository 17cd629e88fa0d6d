/*
 * Shows the player the map's body button in one dimmed step, then adds a save step whose callback
 * lets the tutorial manager start another tutorial. DimAroundButton puts the dimmer up and CleanUp
 * takes it down, with dimmer_ carrying the handle between them.
 */
#include "game/tutorials/BodiesButtonTutorial.h"

#include "engine/core/Object.h"
#include "engine/particles/ParticleRenderer.h"
#include "game/menus/MainMenu.h"
#include "game/menus/MapView.h"
#include "game/presentation/DialogManager.h"
#include "game/sequencing/OptionalManager.h"
#include "game/tutorials/TutorialManager.h"

namespace {

::MapView* Map() {
    MainMenu* menu = OptionalManager<MainMenu>();
    return menu ? menu->mapView.Get() : nullptr;
}

// Does nothing when the menu, map, swirl or its particle renderer is absent.
void DrawSwirlIn(const char* layer) {
    ::MapView* map = Map();
    engine::Object* swirl = map ? map->swirly.Get() : nullptr;
    if (auto* particles = swirl ? swirl->GetComponent<engine::ParticleRenderer>() : nullptr)
        particles->sortingLayerName = layer;
}

}  // namespace

void BodiesButtonTutorial::Setup() {
    ::MapView* map = Map();
    engine::Object* button = map ? map->bodyButton.Get() : nullptr;
    SetRelativePosition(button, 459, -156);
    AddTutorialStep("Return to previous levels using this button", TutorialTrigger::START_TUTORIAL,
                    TutorialTrigger::TAP_ANYWHERE_TO_CLOSE);
    // Attaches to the step added last, so it must stay between AddTutorialStep and AddSaveStep.
    AddRuntimeActionToLastStep([this] { DimAroundButton(); });
    AddSaveStep(
        id,
        [] {
            // Stopping has put the map back as it was.
            if (TutorialManager* tutorials = OptionalManager<TutorialManager>())
                tutorials->CheckAndStartMetagameTutorial();
        },
        false);
}

void BodiesButtonTutorial::DimAroundButton() {
    ::MapView* map = Map();
    engine::Object* button = map ? map->bodyButton.Get() : nullptr;
    PointArrow(button, -62, false, Tap, true);
    if (DialogManager* dialogs = OptionalManager<DialogManager>()) {
        // The handle is kept because CleanUp needs it to remove this blur.
        dimmer_ = dialogs->Blur(DialogManager::DIALOG_LAYER, nullptr, 0, DIMMER_OPACITY, 0);
        // The button has no drawing surface of its own: it gets one above the dimmer for the step.
        if (button) dialogs->RelayerAboveBlur(button, true);
    }
    DrawSwirlIn(DIMMED_PARTICLES_LAYER);
}

void BodiesButtonTutorial::CleanUp() {
    // Makes CleanUp harmless when no dimmer was put up, or when it is called twice.
    if (!dimmer_) return;
    if (DialogManager* dialogs = OptionalManager<DialogManager>()) dialogs->Unblur(*dimmer_);
    // Cleared even without a dialog manager, so the handle is never used again.
    dimmer_.reset();
    DrawSwirlIn(PARTICLES_LAYER);
}
