/*
 * Three chained dialogs, the first shown when the organ is cleared and the second waiting for the
 * map to load.
 */
#include "game/tutorials/StoryBody1_10.h"

void StoryBody1_10::Setup() {
    addPauseAnimationToAllSteps = true;
    AddStoryDialog(Words(), Reply(), true, TutorialTrigger::AFTER_ORGAN_CLEAR);
    // Reset before the map dialogs are added, so the flag covers the organ-clear dialog alone.
    addPauseAnimationToAllSteps = false;
    AddStoryDialog(Words(), Reply(), true, TutorialTrigger::MAP_LOAD_DONE);
    AddStoryDialog(Words(), Reply(), true, TutorialTrigger::AFTER_PREVIOUS);
}
