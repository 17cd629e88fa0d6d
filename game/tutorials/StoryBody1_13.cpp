/*
 * Tells the story in the fullscreen view, with a nanobot brought in on the second speech and
 * answered through a speech bubble. The flying layer is emptied before the view goes back to the
 * map.
 */
#include "game/tutorials/StoryBody1_13.h"

void StoryBody1_13::Setup() {
    using Background = FullscreenStoryView::BackgroundType;
    dimmerOpacityOverride = NANOBOT_DIMMER_OPACITY;
    AddSwitchToFullscreenStoryView(nullptr, TutorialTrigger::MAP_LOAD_DONE);
    AddFullscreenStorySpeech(Words(), Reply(), true, Background::NONE, TutorialTrigger::AFTER_PREVIOUS);
    AddFullscreenStorySpeech(Words(), Reply(), true, Background::NONE, TutorialTrigger::AFTER_PREVIOUS);
    AddShowNanobotActionToLastStep("1_CC_gremillion_purple", 800, 800, 272, -45);
    SetRelativePosition(FlyingLayer(), -73, 114);
    AddSpeechBubbleDialog(Words(), Reply(), false, TutorialTrigger::AFTER_PREVIOUS, true);
    // Attached to the bubble's step, so the fullscreen speech is hidden when that step runs, not
    // during Setup.
    AddRuntimeActionToLastStep(HideFullscreenSpeech);
    // Back to the origin, or the closing speech would be added with the bubble's offset of -73,
    // 114.
    SetRelativePosition(FlyingLayer(), 0, 0);
    AddFullscreenStorySpeech(Words(), Reply(), true, Background::NONE, TutorialTrigger::AFTER_PREVIOUS);
    AddEndStep(ClearFlyingLayer);
    AddSwitchToMapStep();
}
