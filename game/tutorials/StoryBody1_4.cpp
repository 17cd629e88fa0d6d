/*
 * A short newscast of an opening and two speeches, then the map again and one closing dialog
 * there.
 */
#include "game/tutorials/StoryBody1_4.h"

void StoryBody1_4::Setup() {
    AddSwitchToNewscastView(nullptr, Words(), TutorialTrigger::MAP_LOAD_DONE);
    AddNewsSpeech(Words(), TutorialTrigger::AFTER_PREVIOUS);
    AddNewsSpeech(Words(), TutorialTrigger::AFTER_PREVIOUS);
    AddSwitchToMapStep();
    AddStoryDialog(Words(), Reply(), true, TutorialTrigger::AFTER_PREVIOUS);
}
