// The lesson of level 2: badbots strike the force field before the first link, the first turns end on a
// light-blue or a purple link with the game clock standing still, and the next wave brings back timed
// turns with bonus time.
#pragma once

#include "game/tutorials/Tutorial.h"

class Tutorial2 : public Tutorial {
public:
    // The three bots that winning the lesson deals, in one crate.
    static constexpr const char* REWARD_BOTS[] = {"3_UC1_decimator_green", "3_UC1_sentinel_green",
                                                  "3_UC1_gremillion_green"};
    static constexpr float LINK_CLEAR_DELAY = 0.75f;
    static constexpr int BOARD_SIZE = 4;
    // The badbots of the first wave, and of the next one once turns are timed.
    static constexpr int FIRST_WAVE_HEALTH = 6;
    static constexpr int SECOND_WAVE_HEALTH = 40;

    Tutorial2();

    void PreStartGame() override;
    void Setup() override;

private:
    // The arrow at the wall's health, its caption beside it.
    static void PointAtForceField();
    static void PointAtBonusTime();
};
