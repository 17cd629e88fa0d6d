/*
 * Tells three full-screen speeches, a newscast, four more full-screen speeches, then opens the
 * body picker and its swipe hint.
 */
#include "game/tutorials/StoryBody6_15.h"

void StoryBody6_15::Setup() {
    using Background = FullscreenStoryView::BackgroundType;
    AddSwitchToFullscreenStoryView(nullptr, TutorialTrigger::MAP_LOAD_DONE);
    AddFullscreenStorySpeech(Words(), Reply(), true, Background::NONE, TutorialTrigger::AFTER_PREVIOUS);
    AddExtraRuntimeActionToLastStep(RemoveBodyClearedPicture);
    AddFullscreenStorySpeech(Words(), Reply(), true, Background::NONE, TutorialTrigger::AFTER_PREVIOUS);
    AddFullscreenStorySpeech(Words(), Reply(), true, Background::NONE, TutorialTrigger::AFTER_PREVIOUS);
    // Step 5; its words are the breaking news, and the newscast lines after it are 6 to 8.
    AddSwitchToNewscastView(nullptr, Words(), TutorialTrigger::AFTER_PREVIOUS);
    AddNewsSpeech(Words(), TutorialTrigger::AFTER_PREVIOUS);
    AddNewsInterviewee(Words(), 2, TutorialTrigger::AFTER_PREVIOUS);
    AddNewsInterviewee(Words(), 2, TutorialTrigger::AFTER_PREVIOUS);
    AddSwitchToFullscreenStoryView(nullptr, TutorialTrigger::AFTER_PREVIOUS);
    AddFullscreenStorySpeech(Words(), Reply(), true, Background::NONE, TutorialTrigger::AFTER_PREVIOUS);
    AddFullscreenStorySpeech(Words(), Reply(), true, Background::NONE, TutorialTrigger::AFTER_PREVIOUS);
    AddFullscreenStorySpeech(Words(), Reply(), true, Background::NONE, TutorialTrigger::AFTER_PREVIOUS);
    AddFullscreenStorySpeech(Words(), Reply(), true, Background::NONE, TutorialTrigger::AFTER_PREVIOUS);
    AddSwitchToBodiesViewStep();
    // ShowSwipeHint acts only while the picker is the current view, so it must follow the switch.
    AddEndStep(ShowSwipeHint);
}
