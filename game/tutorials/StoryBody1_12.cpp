/*
 * Plays one newscast from start to finish: the opening, a speech, then four interviewee lines that
 * all use index 2. The map comes back last.
 */
#include "game/tutorials/StoryBody1_12.h"

void StoryBody1_12::Setup() {
    AddSwitchToNewscastView(nullptr, Words(), TutorialTrigger::MAP_LOAD_DONE);
    AddNewsSpeech(Words(), TutorialTrigger::AFTER_PREVIOUS);
    AddNewsInterviewee(Words(), 2, TutorialTrigger::AFTER_PREVIOUS);
    AddNewsInterviewee(Words(), 2, TutorialTrigger::AFTER_PREVIOUS);
    AddNewsInterviewee(Words(), 2, TutorialTrigger::AFTER_PREVIOUS);
    AddNewsInterviewee(Words(), 2, TutorialTrigger::AFTER_PREVIOUS);
    AddSwitchToMapStep();
}
