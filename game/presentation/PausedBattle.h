// What the pause dialog shows of the battle it pauses and how it quits it: the battle engine implements
// it. Reached through Hook<PausedBattle>().
#pragma once

class LevelData;

class PausedBattle {
public:
    virtual ~PausedBattle() = default;

    // The level being played, or none.
    virtual const LevelData* PausedLevel() const = 0;
    // The turns ended so far in this level.
    virtual int TurnsTaken() const = 0;
    // The sum of the team bonuses of those turns.
    virtual float TotalTeamBonus() const = 0;
    // The battle's lowest health percent so far, as the battle engine keeps it.
    virtual float LowestHealthPercent() const = 0;
    // The level given up: its metrics, and back to the menus.
    virtual void QuitPausedLevel() = 0;
};
