#include "game/tutorials/TutorialManager.h"

#include "engine/core/Log.h"
#include "game/battle/board/Line.h"

void TutorialManager::HandleMistake(Line* line, TeachError teachError, const std::string& errorText) {
    if (line && !errorText.empty())
        line->FloatErrorText(errorText, static_cast<int>(line->gridSquareStates.size()) - 1);
    TutorialStepPtr step = currentStep;
    if (!step) return;
    if (step->contentMistakeAction) {
        step->contentMistakeAction(teachError);
        // The action may have ended the step.
        if (currentStep != step) return;
    }
    if (step->multipleMistakeAction && teachError != TeachError::NO_TAP && step->allowedMistakes >= 0) {
        int before = step->allowedMistakes--;
        if (before == 0) {
            engine::Log::Debug(std::to_string(step->allowedMistakes));
            step->multipleMistakeAction(teachError);
        }
    }
}

void TutorialManager::PreStartGame() {
    if (tutorial) tutorial->PreStartGame();
}

void TutorialManager::SetCurrentDialogContentText(const std::string&) {}

void TutorialManager::TriggerTutorialStep(TutorialTrigger trigger) {
    // Scripts and their step runner are not built yet: with none running every event is dropped.
    engine::Log::Debug("[seam] TutorialManager.TriggerTutorialStep " +
                       std::to_string(static_cast<int>(trigger)));
}
