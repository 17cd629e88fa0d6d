/*
 * Three map dialogs lead to a speech bubble, with a nanobot shown from the first dialog on.
 */
#include "game/tutorials/StoryBody1_11.h"

void StoryBody1_11::Setup() {
    // Placed before the first dialog, since a position applies to the steps added after it.
    SetRelativePosition(FlyingLayer(), 0, -500);
    dimmerOpacityOverride = NANOBOT_DIMMER_OPACITY;
    AddStoryDialog(Words(), Reply(), true, TutorialTrigger::MAP_LOAD_DONE);
    AddShowNanobotActionToLastStep("1_CC_sentinel_ltblue", 1000, 1000, 0, 500);
    AddStoryDialog(Words(), Reply(), true, TutorialTrigger::AFTER_PREVIOUS);
    AddStoryDialog(Words(), Reply(), true, TutorialTrigger::AFTER_PREVIOUS);
    // Moves the layer from 0, -500 to the bubble's own place; the three dialogs above keep the
    // lower one.
    SetRelativePosition(FlyingLayer(), 220, 500);
    AddSpeechBubbleDialog(Words(), Reply(), true, TutorialTrigger::AFTER_PREVIOUS, false);
    AddRuntimeActionToLastStep(LowerNanobot);
    // Added last, so the hand-over waits until the bubble's step is done.
    AddEndStep(HandOverAndStop);
}
