// What the records and images read of the player's team in battle. The hero manager implements it;
// reached through Hook<TeamInBattle>().
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"

class CharacterData;

class TeamInBattle {
public:
    // The character record of each hero, in team order.
    virtual std::vector<const CharacterData*> TeamRecords() const = 0;
    // The size of the first hero's picture; none without a hero.
    virtual std::optional<engine::Vec2> FirstHeroSize() const = 0;

protected:
    ~TeamInBattle() = default;
};
