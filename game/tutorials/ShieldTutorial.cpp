#include "game/tutorials/ShieldTutorial.h"

#include "game/battle/combat/Enemy.h"
#include "game/tutorials/TutorialBattle.h"

namespace {

// The shield of the first live enemy; with shielded, only while it has one.
engine::Object* FirstShield(bool shielded) {
    const Enemy* first = TutorialBattle::LiveEnemy(0);
    return first && (first->shield || !shielded) ? first->shieldParent.Get() : nullptr;
}

}  // namespace

ShieldTutorial::ShieldTutorial() {
    id = "ShieldTutorial";
}

void ShieldTutorial::Setup() {
    AddWaveArrivalSteps(5);
    SetRelativeToBoard(0, 250);
    AddTutorialStep("Tap to see this enemy's <b>SHIELD</b>", TutorialTrigger::AFTER_SPAWN_EFFECTS,
                    TutorialTrigger::TAP_STATUS_EFFECT);
    AddRowsToLastStep(HIDDEN_BOARD);
    AddRuntimeActionToLastStep([] {
        engine::Object* shield = FirstShield(true);
        TutorialBattle::Arrow(shield, 0, -15, false, Tap);
        TutorialBattle::HideHintLine();
        TutorialBattle::PulseForever(shield);
    });
    SetRelativeToBoard(0, 400);
    AddTutorialStep("Make a 4-of-a-Kind link in a <b>STRAIGHT LINE</b> to break this shield",
                    TutorialTrigger::AFTER_PREVIOUS, TutorialTrigger::TAP_ANYWHERE_TO_CLOSE);
    AddRuntimeActionToLastStep([] {
        TutorialBattle::StopPulse(FirstShield(false));
        TutorialBattle::HideHintLine();
    });
}
