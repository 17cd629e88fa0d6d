// One tutorial or story script, as far as the battle reads it.
#pragma once

#include <string>
#include <vector>

#include "game/tutorials/TutorialStep.h"

class Tutorial {
public:
    virtual ~Tutorial() = default;

    // The script's identity: its class name.
    std::string id;
    // Appended to id in metrics, to tell a script's parts apart.
    std::string extraIDForMetrics;
    // The queue of steps still to run.
    std::vector<TutorialStepPtr> tutorialSteps;
};
