/*
 * Setup puts the wave-arrival steps before the link-through steps, which start after the spawn's
 * effects and are built for Empty squares.
 */
#include "game/tutorials/EmptySpacesTutorial.h"

EmptySpacesTutorial::EmptySpacesTutorial() {
    id = "EmptySpacesTutorial";
}

void EmptySpacesTutorial::Setup() {
    AddWaveArrivalSteps(5);
    SetRelativeToBoard(0, 876);
    AddLinkThroughSquaresSteps(TutorialTrigger::AFTER_SPAWN_EFFECTS,
                               "Hey! He stole some of the energy symbols!",
                               "Clear empty spaces by linking <b>THROUGH</b> them", ColorEnum::Empty);
}
