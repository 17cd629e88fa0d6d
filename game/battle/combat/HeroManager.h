// The player's team in battle. Only what the board reads and the wall's damage path are here so far: the
// heroes in team order, the shields that protect the wall, and the one path every hit on the wall takes
// (through the shields in the order gained, then the floor of the rest off the wall's health, which sits
// on this object).
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "game/battle/board/ColorEnum.h"
#include "game/battle/combat/HeroShieldData.h"
#include "game/sequencing/PendingAction.h"
#include "game/sequencing/Singleton.h"

class Health;
class Hero;

class HeroManager : public Singleton<HeroManager> {
public:
    static constexpr const char* SINGLETON_NAME = "HeroManager";
    // How long after the first cube drops a hit from no enemy reaches the wall's number.
    static constexpr float NON_ENEMY_DAMAGE_DELAY = 0.75f;

    // The heroes of the level in team order, one to five.
    std::vector<engine::Handle<Hero>> heroes;
    // The leader, whose passive abilities act as team bonuses; none when no member has one.
    engine::Handle<Hero> teamBonusHero;
    // The shields now protecting the wall, in the order gained.
    std::vector<HeroShieldDataPtr> shields;

    // The wall's hit points.
    Health* health() const;

    // Runs a hit through the shields and, unless calculateOnly, takes the floor of the rest off the
    // wall. Returns that floor.
    int DoEnemyDamage(const PendingActionPtr& invoker, int amount, ColorEnum color, bool calculateOnly);
    // The shields' combined effect on a hit, each acting on the result of the one before.
    float ModifyDamage(float damage, ColorEnum color, bool calculateOnly);
    void GainShield(HeroShieldDataPtr shield);
    // Destroys the shield's icon and drops it from the list.
    void RemoveShield(HeroShieldData* shield);
    // The per-turn upkeep of the wall: each shield counts down a turn, and a frozen wall thaws by one.
    void Reset();

    // Damage to the wall from no enemy (a bomb, a wave's arrival): the cubes it will cost shake and drop
    // as steps of invoker, and the hit itself reaches the wall 0.75 seconds after the first drop, outside
    // the action tree. Nothing happens while no cube stands.
    static void NonEnemyDamage(const PendingActionPtr& invoker, int damage);
};
