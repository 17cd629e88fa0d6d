#include "game/menus/FinalCelebrationView.h"

#include "game/sequencing/OptionalManager.h"
#include "game/tutorials/TutorialManager.h"

void FinalCelebrationView::HandleClick() {
    if (TutorialManager* tutorials = OptionalManager<TutorialManager>())
        tutorials->TriggerTutorialStep(TutorialTrigger::TAP_ANYWHERE_TO_CLOSE);
}
