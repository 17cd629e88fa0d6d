/*
 * Tells three dialogs, the first with a nanobot, using a position and dimmer set beforehand, then
 * clears the flying layer.
 */
#include "game/tutorials/StoryBody7_10.h"

void StoryBody7_10::Setup() {
    SetRelativePosition(FlyingLayer(), 0, -500);
    dimmerOpacityOverride = NANOBOT_DIMMER_OPACITY;
    AddStoryDialog(Words(), Reply(), true, TutorialTrigger::MAP_LOAD_DONE);
    AddShowNanobotActionToLastStep("8_EB_gremillion_red", 1000, 1000, 0, 500);
    AddStoryDialog(Words(), Reply(), true, TutorialTrigger::AFTER_PREVIOUS);
    AddStoryDialog(Words(), Reply(), true, TutorialTrigger::AFTER_PREVIOUS);
    AddEndStep(ClearFlyingLayer);
}
