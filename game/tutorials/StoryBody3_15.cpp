/*
 * Tells three full-screen speeches, then opens the body picker and its swipe hint.
 */
#include "game/tutorials/StoryBody3_15.h"

void StoryBody3_15::Setup() {
    using Background = FullscreenStoryView::BackgroundType;
    AddSwitchToFullscreenStoryView(nullptr, TutorialTrigger::MAP_LOAD_DONE);
    AddFullscreenStorySpeech(Words(), Reply(), true, Background::JAIL, TutorialTrigger::AFTER_PREVIOUS);
    // Runs after the first speech's own action; AddRuntimeActionToLastStep would replace that
    // action and the speech would not show.
    AddExtraRuntimeActionToLastStep(RemoveBodyClearedPicture);
    AddFullscreenStorySpeech(Words(), Reply(), true, Background::NONE, TutorialTrigger::AFTER_PREVIOUS);
    AddFullscreenStorySpeech(Words(), Reply(), true, Background::NONE, TutorialTrigger::AFTER_PREVIOUS);
    AddSwitchToBodiesViewStep();
    AddEndStep(ShowSwipeHint);
}
