/*
 * Once the wave arrival is over, points an arrow at the help button and pulses it until help is
 * viewed. The pulse has no end of its own, so a second step follows only to stop it. Both steps
 * look the button up themselves.
 */
#include "game/tutorials/HelpButtonTutorial.h"

#include "game/battle/board/GameEngine.h"
#include "game/tutorials/TutorialBattle.h"

namespace {

// Null outside a battle.
engine::Object* HelpButton() {
    GameEngine* battle = TutorialBattle::Battle();
    return battle ? battle->helpButton.Get() : nullptr;
}

}  // namespace

HelpButtonTutorial::HelpButtonTutorial() {
    id = "HelpButtonTutorial";
}

void HelpButtonTutorial::Setup() {
    AddWaveArrivalSteps(1);
    SetRelativeToBoard(0, 214);
    // The action trees stand still while the tip shows; the board is hidden, the button takes the finger.
    AddTutorialStep("TIP: Tap .i?. for help", TutorialTrigger::AFTER_SPAWN, TutorialTrigger::VIEW_HELP, true);
    AddRowsToLastStep(HIDDEN_BOARD);
    AddRuntimeActionToLastStep([] {
        TutorialBattle::Arrow(HelpButton(), 0, -20, false, Tap);
        TutorialBattle::HideHintLine();
        TutorialBattle::PulseForever(HelpButton());
    });
    AddTutorialStep(std::nullopt, TutorialTrigger::AFTER_PREVIOUS, TutorialTrigger::IMMEDIATELY);
    AddRuntimeActionToLastStep([] { TutorialBattle::StopPulse(HelpButton()); });
}
