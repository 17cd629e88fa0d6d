// The lesson of level 4: only the reminder to use charged abilities on the last wave.
#pragma once

#include "game/tutorials/Tutorial.h"

class Tutorial4 : public Tutorial {
public:
    static constexpr const char* REWARD_BOT = "1_CC_retrobot_green";
    static constexpr int BOARD_SIZE = 4;

    Tutorial4();

    void PreStartGame() override;
    void Setup() override;
};
