#include "game/tutorials/StoryBody6_5.h"

void StoryBody6_5::Setup() {
    AddSwitchToNewscastView(nullptr, Words(), TutorialTrigger::MAP_LOAD_DONE);
    AddNewsSpeech(Words(), TutorialTrigger::AFTER_PREVIOUS);
    AddNewsSpeech(Words(), TutorialTrigger::AFTER_PREVIOUS);
    AddNewsSpeech(Words(), TutorialTrigger::AFTER_PREVIOUS);
    AddNewsInterviewee(Words(), 0, TutorialTrigger::AFTER_PREVIOUS);
    AddNewsInterviewee(Words(), 1, TutorialTrigger::AFTER_PREVIOUS);
    AddSwitchToMapStep();
}
