/*
 * Runs a newscast and a fullscreen scene back to back. The newscast opens and closes with a speech
 * around five lines from interviewee 2, and two fullscreen speeches follow.
 */
#include "game/tutorials/StoryBody2_10.h"

void StoryBody2_10::Setup() {
    using Background = FullscreenStoryView::BackgroundType;
    AddSwitchToNewscastView(nullptr, Words(), TutorialTrigger::MAP_LOAD_DONE);
    AddNewsSpeech(Words(), TutorialTrigger::AFTER_PREVIOUS);
    AddNewsInterviewee(Words(), 2, TutorialTrigger::AFTER_PREVIOUS);
    AddNewsInterviewee(Words(), 2, TutorialTrigger::AFTER_PREVIOUS);
    AddNewsInterviewee(Words(), 2, TutorialTrigger::AFTER_PREVIOUS);
    AddNewsInterviewee(Words(), 2, TutorialTrigger::AFTER_PREVIOUS);
    AddNewsInterviewee(Words(), 2, TutorialTrigger::AFTER_PREVIOUS);
    AddNewsSpeech(Words(), TutorialTrigger::AFTER_PREVIOUS);
    // Goes straight from the newscast to the fullscreen view; the single switch to the map at the
    // end serves both scenes.
    AddSwitchToFullscreenStoryView(nullptr, TutorialTrigger::AFTER_PREVIOUS);
    AddFullscreenStorySpeech(Words(), Reply(), true, Background::NONE, TutorialTrigger::AFTER_PREVIOUS);
    AddFullscreenStorySpeech(Words(), Reply(), true, Background::NONE, TutorialTrigger::AFTER_PREVIOUS);
    AddSwitchToMapStep();
}
