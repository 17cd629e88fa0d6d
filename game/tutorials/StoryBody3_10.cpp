/*
 * Tells four dialogs, the third with a nanobot, and clears the flying layer at the end.
 */
#include "game/tutorials/StoryBody3_10.h"

void StoryBody3_10::Setup() {
    // Position and dimmer opacity come first because each step copies them when it is added.
    SetRelativePosition(FlyingLayer(), 0, -500);
    dimmerOpacityOverride = NANOBOT_DIMMER_OPACITY;
    AddStoryDialog(Words(), Reply(), true, TutorialTrigger::MAP_LOAD_DONE);
    AddStoryDialog(Words(), Reply(), true, TutorialTrigger::AFTER_PREVIOUS);
    AddStoryDialog(Words(), Reply(), true, TutorialTrigger::AFTER_PREVIOUS);
    AddShowNanobotActionToLastStep("7_EL_decimator_green", 1000, 1000, 0, 500);
    AddStoryDialog(Words(), Reply(), true, TutorialTrigger::AFTER_PREVIOUS);
    AddEndStep(ClearFlyingLayer);
}
