// One step of a tutorial script: what the board asks of it while it is current.
#pragma once

#include <functional>
#include <memory>

#include "game/tutorials/TeachError.h"

class TutorialStep {
public:
    // Runs at each press that starts a link while the step is current.
    std::function<void()> mouseDownAction;
    // Runs once, when the step's allowed mistakes are used up.
    std::function<void(TeachError)> multipleMistakeAction;
    // Runs on every mistake while the step is current.
    std::function<void(TeachError)> contentMistakeAction;
    // Mistakes tolerated before multipleMistakeAction runs; counts down to -1.
    int allowedMistakes = 2;
};

using TutorialStepPtr = std::shared_ptr<TutorialStep>;
