// The tip of level 14: at the end of the fifth wave's arrival, the first badbot's shield, which pulses
// until its icon is tapped, and the link that breaks it.
#pragma once

#include "game/tutorials/Tutorial.h"

class ShieldTutorial : public Tutorial {
public:
    ShieldTutorial();

    void Setup() override;
};
