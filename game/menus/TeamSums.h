// A team as the team choice and the team editor sum it up: health, attack and repair at each bot's level,
// the weight, and the bot whose team bonus the team gets (the first one that has a bonus).
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Component;
}

class UserHeroData;

class TeamSums {
public:
    int health = 0;
    int damage = 0;
    int recovery = 0;
    int cost = 0;
    // None when no bot of the team has a bonus.
    std::shared_ptr<UserHeroData> bonusHero;

    // Bots the content does not know add nothing.
    static TeamSums Of(const std::vector<std::shared_ptr<UserHeroData>>& heroes);
    // The bot's bonus in words, through the GameCharacter and AbilityUser on the host's object, which are set
    // to that bot; "" without an AbilityUser.
    static std::string DescribeBonus(engine::Component& host, const UserHeroData& hero);
};
