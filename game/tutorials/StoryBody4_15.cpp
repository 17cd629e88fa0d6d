/*
 * Tells one full-screen speech, which also drops the body-cleared picture, then opens the body
 * picker and its swipe hint.
 */
#include "game/tutorials/StoryBody4_15.h"

void StoryBody4_15::Setup() {
    using Background = FullscreenStoryView::BackgroundType;
    AddSwitchToFullscreenStoryView(nullptr, TutorialTrigger::MAP_LOAD_DONE);
    AddFullscreenStorySpeech(Words(), Reply(), true, Background::JAIL, TutorialTrigger::AFTER_PREVIOUS);
    AddExtraRuntimeActionToLastStep(RemoveBodyClearedPicture);
    AddSwitchToBodiesViewStep();
    AddEndStep(ShowSwipeHint);
}
