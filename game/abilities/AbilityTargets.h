// The bots hero abilities choose from: the team, the live enemies, the player's chosen target, and the
// common choice of the chosen target first and then the enemies closest to attacking.
#pragma once

#include <vector>

class Ability;
class Enemy;
class Hero;

class AbilityTargets {
public:
    // The owner's Hero, or none with a logged error naming the class: an ability that reads the owner's
    // hero does nothing on another bot.
    static Hero* OwnerHero(const Ability& ability, const char* className);
    // The owner's Enemy, or none with a logged error naming the class.
    static Enemy* OwnerEnemy(const Ability& ability, const char* className);
    // The team's heroes in team order.
    static std::vector<Hero*> Heroes();
    // The team's heroes whose first active ability exists, in team order.
    static std::vector<Hero*> HeroesWithActiveAbility();
    // The hero's charged ability; none without active abilities.
    static Ability* FirstActiveAbility(const Hero& hero);
    // A copy of the live enemies, in the level's order.
    static std::vector<Enemy*> LiveEnemies();
    // The enemy the player selected, while it is live; none otherwise.
    static Enemy* CurrentTarget();
    // Fewest turns left first; equal countdowns keep their order.
    static void SortByCountdown(std::vector<Enemy*>& enemies);
    // The current target (unless passOverFrozen and it is frozen), then the others by countdown, passing
    // over frozen ones with passOverFrozen, at most `targets` of them when targets is above 0.
    static std::vector<Enemy*> CurrentTargetThenByCountdown(int targets, bool passOverFrozen);
};
