/*
 * Two dialogs and a speech bubble run in sequence on the map while a nanobot is on show; the end
 * step then clears the flying layer.
 */
#include "game/tutorials/StoryBody1_14.h"

void StoryBody1_14::Setup() {
    SetRelativePosition(FlyingLayer(), 0, -500);
    dimmerOpacityOverride = NANOBOT_DIMMER_OPACITY;
    AddStoryDialog(Words(), Reply(), true, TutorialTrigger::MAP_LOAD_DONE);
    // Must directly follow the first dialog, because it acts on the last step added.
    AddShowNanobotActionToLastStep("3_UC1_gremillion_green", 1000, 1000, 0, 500);
    AddStoryDialog(Words(), Reply(), true, TutorialTrigger::AFTER_PREVIOUS);
    SetRelativePosition(FlyingLayer(), 220, 650);
    AddSpeechBubbleDialog(Words(), Reply(), true, TutorialTrigger::AFTER_PREVIOUS, false);
    AddRuntimeActionToLastStep(LowerNanobot);
    AddEndStep(ClearFlyingLayer);
}
