// What the records read of the battle in the scene: the counts its star goals are judged on, the
// difficulty the level metrics note and the multiplier that repairs pay out by. The battle engine
// implements it; reached through Hook<BattleInPlay>().
#pragma once

#include "game/content/StarData.h"

class BattleInPlay {
public:
    // Fills the battle's counts; the team is the team's own (TeamInBattle).
    virtual void CountForStarGoals(StarData::Battle& battle) const = 0;
    // The team's strength score minus the strongest wave's.
    virtual int ScoreAdvantage() const = 0;
    virtual float LootMultiplier() const = 0;

protected:
    ~BattleInPlay() = default;
};
