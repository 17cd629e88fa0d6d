// Fast-forwarding the player's own record by simulated levels won, for maintainers. The progress
// simulator implements it; reached through Hook<LevelSimulation>().
#pragma once

#include <memory>

class UserData;

class LevelSimulation {
public:
    virtual void FastForwardLevels(const std::shared_ptr<UserData>& userData, int numLevels,
                                   bool spendLoot) = 0;

protected:
    ~LevelSimulation() = default;
};
