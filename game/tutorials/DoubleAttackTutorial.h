// The tip of level 9: when the second wave has arrived, nanobots of a badbot's colour attack it twice.
#pragma once

#include "game/tutorials/Tutorial.h"

class DoubleAttackTutorial : public Tutorial {
public:
    DoubleAttackTutorial();

    void Setup() override;
};
