/*
 * Tells a newscast of breaking news and three speeches, then returns to the map.
 */
#include "game/tutorials/StoryBody7_5.h"

void StoryBody7_5::Setup() {
    AddSwitchToNewscastView(nullptr, Words(), TutorialTrigger::MAP_LOAD_DONE);
    AddNewsSpeech(Words(), TutorialTrigger::AFTER_PREVIOUS);
    AddNewsSpeech(Words(), TutorialTrigger::AFTER_PREVIOUS);
    AddNewsSpeech(Words(), TutorialTrigger::AFTER_PREVIOUS);
    AddSwitchToMapStep();
}
