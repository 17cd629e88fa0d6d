#include "game/tutorials/StoryBody7_15.h"

#include <optional>

void StoryBody7_15::Setup() {
    using Background = FullscreenStoryView::BackgroundType;
    AddSwitchToFullscreenStoryView(nullptr, TutorialTrigger::MAP_LOAD_DONE);
    AddFullscreenStorySpeech(Words(), Reply(), true, Background::NONE, TutorialTrigger::AFTER_PREVIOUS);
    AddExtraRuntimeActionToLastStep(RemoveBodyClearedPicture);
    AddFullscreenStorySpeech(Words(), Reply(), true, Background::NONE, TutorialTrigger::AFTER_PREVIOUS);
    AddFullscreenStorySpeech(Words(), Reply(), true, Background::NONE, TutorialTrigger::AFTER_PREVIOUS);
    // Starts on the very tap that closes the line before it.
    AddTutorialStep(std::nullopt, TutorialTrigger::TAP_ANYWHERE_TO_CLOSE, TutorialTrigger::IMMEDIATELY);
    AddSwitchToFinalCelebrationView(nullptr, TutorialTrigger::AFTER_PREVIOUS);
    // The next tap, on the final celebration, opens the body picker.
    AddTutorialStep(std::nullopt, TutorialTrigger::TAP_ANYWHERE_TO_CLOSE, TutorialTrigger::IMMEDIATELY);
    AddBodyPickSwitchToLastStep();
}
