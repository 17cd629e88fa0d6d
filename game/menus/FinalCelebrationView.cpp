/*
 * Passes a tap on as TAP_ANYWHERE_TO_CLOSE and closes nothing itself.
 */
#include "game/menus/FinalCelebrationView.h"

#include "game/sequencing/LessonEvents.h"
#include "game/sequencing/OptionalManager.h"

void FinalCelebrationView::HandleClick() {
    NotifyLesson(TutorialTrigger::TAP_ANYWHERE_TO_CLOSE);
}
