// The level the battle plays, as the player's records read it (the level metrics) and the development
// hooks set it. The level manager implements it; reached through Hook<LevelInPlay>().
#pragma once

class LevelData;

class LevelInPlay {
public:
    // The level started last; none before the first.
    virtual LevelData* PlayedLevel() const = 0;
    // The difficulty an event level is played at.
    virtual int PlayedEventDifficulty() const = 0;
    virtual void SetPlayedLevel(LevelData* level) = 0;

protected:
    ~LevelInPlay() = default;
};
