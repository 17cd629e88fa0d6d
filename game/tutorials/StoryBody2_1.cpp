/*
 * A newscast with one speech and three lines from interviewee 2, closed by the return to the map.
 */
#include "game/tutorials/StoryBody2_1.h"

void StoryBody2_1::Setup() {
    AddSwitchToNewscastView(nullptr, Words(), TutorialTrigger::MAP_LOAD_DONE);
    AddNewsSpeech(Words(), TutorialTrigger::AFTER_PREVIOUS);
    AddNewsInterviewee(Words(), 2, TutorialTrigger::AFTER_PREVIOUS);
    AddNewsInterviewee(Words(), 2, TutorialTrigger::AFTER_PREVIOUS);
    AddNewsInterviewee(Words(), 2, TutorialTrigger::AFTER_PREVIOUS);
    AddSwitchToMapStep();
}
