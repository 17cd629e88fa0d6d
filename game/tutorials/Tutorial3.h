// The lesson of level 3: every nanobot's special ability, charged by the lesson, viewed and used; then
// tapping a badbot to target it.
#pragma once

#include "game/tutorials/Tutorial.h"

class Tutorial3 : public Tutorial {
public:
    static constexpr const char* REWARD_BOT = "1_CC_verdant_ltblue";
    static constexpr int BOARD_SIZE = 4;
    // The colour of the caption on the arrow at the badbot to tap.
    static constexpr float TAP_RED = 0, TAP_GREEN = 160.0f / 255, TAP_BLUE = 1;

    Tutorial3();

    void PreStartGame() override;
    void Setup() override;
};
