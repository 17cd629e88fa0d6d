/*
 * Tells a newscast with a speech and five interviewee lines, then two full-screen speeches, and
 * returns to the map.
 */
#include "game/tutorials/StoryBody4_5.h"

void StoryBody4_5::Setup() {
    using Background = FullscreenStoryView::BackgroundType;
    AddSwitchToNewscastView(nullptr, Words(), TutorialTrigger::MAP_LOAD_DONE);
    AddNewsSpeech(Words(), TutorialTrigger::AFTER_PREVIOUS);
    AddNewsInterviewee(Words(), 2, TutorialTrigger::AFTER_PREVIOUS);
    AddNewsInterviewee(Words(), 2, TutorialTrigger::AFTER_PREVIOUS);
    AddNewsInterviewee(Words(), 2, TutorialTrigger::AFTER_PREVIOUS);
    AddNewsInterviewee(Words(), 0, TutorialTrigger::AFTER_PREVIOUS);
    AddNewsInterviewee(Words(), 1, TutorialTrigger::AFTER_PREVIOUS);
    AddSwitchToFullscreenStoryView(nullptr, TutorialTrigger::AFTER_PREVIOUS);
    AddFullscreenStorySpeech(Words(), Reply(), true, Background::JAIL, TutorialTrigger::AFTER_PREVIOUS);
    AddFullscreenStorySpeech(Words(), Reply(), true, Background::NONE, TutorialTrigger::AFTER_PREVIOUS);
    AddSwitchToMapStep();
}
