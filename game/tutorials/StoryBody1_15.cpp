/*
 * Five dialogs on the loaded map, each waiting for the one before, then an end step that shows the
 * swipe hint once the talking is over.
 */
#include "game/tutorials/StoryBody1_15.h"

void StoryBody1_15::Setup() {
    AddStoryDialog(Words(), Reply(), true, TutorialTrigger::MAP_LOAD_DONE);
    AddStoryDialog(Words(), Reply(), true, TutorialTrigger::AFTER_PREVIOUS);
    AddStoryDialog(Words(), Reply(), true, TutorialTrigger::AFTER_PREVIOUS);
    AddStoryDialog(Words(), Reply(), true, TutorialTrigger::AFTER_PREVIOUS);
    AddStoryDialog(Words(), Reply(), true, TutorialTrigger::AFTER_PREVIOUS);
    AddEndStep(ShowSwipeHint);
}
