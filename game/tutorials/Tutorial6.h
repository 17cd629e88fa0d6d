// The lesson of level 6, on the full board: five links of one colour attack all enemies, and the
// badbots' own abilities, shown on the third wave.
#pragma once

#include "game/tutorials/Tutorial.h"

class Tutorial6 : public Tutorial {
public:
    // The bots a first win deals; a replay deals the level's usual rewards.
    static constexpr const char* FIRST_WIN_BOTS[] = {"1_CC_gremillion_purple", "1_CC_verdant_ltblue",
                                                     "1_CC_sentinel_red"};

    Tutorial6();

    void PreStartGame() override;
    void Setup() override;
};
