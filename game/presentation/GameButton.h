// Gives the button on its object the game's click sound.
#pragma once

#include "engine/core/Component.h"

class GameButton : public engine::Component {
public:
    // Plays the button sound.
    void HandleClick();

protected:
    void Start() override;
};
