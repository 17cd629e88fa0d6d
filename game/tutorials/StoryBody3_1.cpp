/*
 * Tells three dialogs in a row once the map has loaded, with no clean-up step.
 */
#include "game/tutorials/StoryBody3_1.h"

void StoryBody3_1::Setup() {
    AddStoryDialog(Words(), Reply(), true, TutorialTrigger::MAP_LOAD_DONE);
    AddStoryDialog(Words(), Reply(), true, TutorialTrigger::AFTER_PREVIOUS);
    AddStoryDialog(Words(), Reply(), true, TutorialTrigger::AFTER_PREVIOUS);
}
