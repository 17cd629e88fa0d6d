// The looks of the reward pieces, built in code: the loot widget, the home screen's gift box with its
// choice card, the rewards screen's bot card and the experience ring. Sizes are in units of the 1152 by
// 2048 design.
#pragma once

#include "engine/core/Template.h"

class GameEngine;

class RewardTemplates {
public:
    static engine::Template Loot();
    // The gift box with its countdown, ready and waiting labels and smoke; its cards are FreeUpgradeCard.
    static engine::Template FreeGift();
    static engine::Template FreeUpgradeCard();
    static engine::Template RewardCard();
    static engine::Template XPRing();
    // Gives the battle engine the loot widget template when it has none.
    static void AssignTo(GameEngine& battle);
};
