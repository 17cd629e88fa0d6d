// What the battle asks of a hero's charge bar: its place, its gain and loss marks starting afresh, and
// its end with the game. AbilityBar (game/abilities) implements it.
#pragma once

#include "engine/core/Component.h"

class ChargeBar : public engine::Component {
public:
    // The gain and loss marks start from the charge now shown.
    virtual void StartRecordingDelta() = 0;
    virtual void OnGameEnd() = 0;
};
