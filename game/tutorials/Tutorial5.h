// The lesson of level 5, on a board of 6 rows by 4 columns: the first wave strikes before any link,
// then a row of hearts repairs the force field with the game clock standing still; the scripted turns do
// not count.
#pragma once

#include "game/tutorials/Tutorial.h"

class Tutorial5 : public Tutorial {
public:
    static constexpr const char* REWARD_BOT = "1_CC_sentinel_red";
    static constexpr int BOARD_COLS = 4;
    // The enemies' countdown while the hearts are linked.
    static constexpr int HEART_LESSON_COUNTDOWN = 2;

    Tutorial5();

    void PreStartGame() override;
    void Setup() override;
};
