/*
 * A newscast that goes from speech to two interviewees, 0 and 1, and back to speech, followed by a
 * dialog on the map.
 */
#include "game/tutorials/StoryBody1_3.h"

void StoryBody1_3::Setup() {
    AddSwitchToNewscastView(nullptr, Words(), TutorialTrigger::MAP_LOAD_DONE);
    AddNewsSpeech(Words(), TutorialTrigger::AFTER_PREVIOUS);
    AddNewsInterviewee(Words(), 0, TutorialTrigger::AFTER_PREVIOUS);
    AddNewsInterviewee(Words(), 1, TutorialTrigger::AFTER_PREVIOUS);
    AddNewsSpeech(Words(), TutorialTrigger::AFTER_PREVIOUS);
    AddNewsSpeech(Words(), TutorialTrigger::AFTER_PREVIOUS);
    AddSwitchToMapStep();
    // Chained to the switch above, so it opens after the newscast has given way to the map.
    AddStoryDialog(Words(), Reply(), true, TutorialTrigger::AFTER_PREVIOUS);
}
