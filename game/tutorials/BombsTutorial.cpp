/*
 * Setup queues the wave-arrival steps ahead of the link-through steps, which start after a turn's
 * effects and are built for Bomb squares.
 */
#include "game/tutorials/BombsTutorial.h"

BombsTutorial::BombsTutorial() {
    id = "BombsTutorial";
}

void BombsTutorial::Setup() {
    AddWaveArrivalSteps(3);
    SetRelativeToBoard(0, 876);
    AddLinkThroughSquaresSteps(TutorialTrigger::AFTER_TURN_EFFECTS,
                               "Uh oh, <b>BOMBS!</b> Better clear them before they explode.",
                               "Clear bombs by linking <b>THROUGH</b> them", ColorEnum::Bomb);
}
