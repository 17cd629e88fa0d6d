// The tip of level 10: at the end of the fifth wave's arrival, the symbols a badbot stole, and linking
// through the empty spaces clears them.
#pragma once

#include "game/tutorials/Tutorial.h"

class EmptySpacesTutorial : public Tutorial {
public:
    EmptySpacesTutorial();

    void Setup() override;
};
