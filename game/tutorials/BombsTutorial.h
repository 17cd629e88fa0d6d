// The tip of level 7: once the third wave has arrived, bombs, and linking through them clears them.
#pragma once

#include "game/tutorials/Tutorial.h"

class BombsTutorial : public Tutorial {
public:
    BombsTutorial();

    void Setup() override;
};
