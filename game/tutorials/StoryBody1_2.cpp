/*
 * Two map dialogs, then a step that checks for a tutorial and starts it.
 */
#include "game/tutorials/StoryBody1_2.h"

void StoryBody1_2::Setup() {
    AddStoryDialog(Words(), Reply(), true, TutorialTrigger::MAP_LOAD_DONE);
    AddStoryDialog(Words(), Reply(), true, TutorialTrigger::AFTER_PREVIOUS);
    AddCheckAndStartTutorialStep();
}
