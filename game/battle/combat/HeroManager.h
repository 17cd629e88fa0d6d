// The player's team in battle. Only what the board reads is here so far: the heroes in team order, and
// the wall damage that comes from no enemy.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "game/sequencing/PendingAction.h"
#include "game/sequencing/Singleton.h"

class Hero;

class HeroManager : public Singleton<HeroManager> {
public:
    static constexpr const char* SINGLETON_NAME = "HeroManager";

    // The heroes of the level in team order, one to five.
    std::vector<engine::Handle<Hero>> heroes;
    // The leader, whose passive abilities act as team bonuses; none when no member has one.
    engine::Handle<Hero> teamBonusHero;

    // Damage to the wall from no enemy (a bomb going off), as steps of invoker. The wall is not built yet:
    // for now the damage is only written to the log.
    static void NonEnemyDamage(const PendingActionPtr& invoker, int damage);
};
