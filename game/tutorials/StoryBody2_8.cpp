/*
 * A fullscreen story in which a nanobot joins on the first speech and a speech bubble comes after
 * the third. One more speech closes it, then the flying layer is cleared and the map returns.
 */
#include "game/tutorials/StoryBody2_8.h"

void StoryBody2_8::Setup() {
    using Background = FullscreenStoryView::BackgroundType;
    dimmerOpacityOverride = NANOBOT_DIMMER_OPACITY;
    AddSwitchToFullscreenStoryView(nullptr, TutorialTrigger::MAP_LOAD_DONE);
    AddFullscreenStorySpeech(Words(), Reply(), true, Background::NONE, TutorialTrigger::AFTER_PREVIOUS);
    AddShowNanobotActionToLastStep("1_CC_retrobot_red", 800, 800, 272, -95);
    AddFullscreenStorySpeech(Words(), Reply(), true, Background::NONE, TutorialTrigger::AFTER_PREVIOUS);
    AddFullscreenStorySpeech(Words(), Reply(), true, Background::NONE, TutorialTrigger::AFTER_PREVIOUS);
    // The bubble's place goes with the nanobot's 272, -95: it lies 345 to the side and 159 apart
    // in height (64 + 95), the same spacing as in StoryBody1_13. Change both together.
    SetRelativePosition(FlyingLayer(), -73, 64);
    AddSpeechBubbleDialog(Words(), Reply(), false, TutorialTrigger::AFTER_PREVIOUS, true);
    AddRuntimeActionToLastStep(HideFullscreenSpeech);
    // Undoes the bubble's offset for the last speech.
    SetRelativePosition(FlyingLayer(), 0, 0);
    AddFullscreenStorySpeech(Words(), Reply(), true, Background::NONE, TutorialTrigger::AFTER_PREVIOUS);
    // Clears the layer before the switch, so the nanobot is not carried over to the map.
    AddEndStep(ClearFlyingLayer);
    AddSwitchToMapStep();
}
