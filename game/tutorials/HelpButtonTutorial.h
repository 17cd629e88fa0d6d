// The tip of level 11: when the second wave has arrived, the help button, which pulses until the
// reference guide opens.
#pragma once

#include "game/tutorials/Tutorial.h"

class HelpButtonTutorial : public Tutorial {
public:
    HelpButtonTutorial();

    void Setup() override;
};
