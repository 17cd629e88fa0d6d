// The calls the hero abilities make into parts of the battle that are not built yet: the enemies' status
// effects and the shield they carry. Each stands for the operation its comment names, writes one debug
// line "[seam] <operation>" and does the least, so that no ability works before its target does.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/battle/board/ColorEnum.h"
#include "game/sequencing/PendingAction.h"

namespace engine {
class Object;
}

class Ability;
class Enemy;
class Hero;
class StatusEffect;

class HeroAbilitySeams {
public:
    // EnemyShieldData.Break(turns) on the enemy's shield.
    static void BreakShield(Enemy& enemy, int turns);
    // Enemy.StartFrozen(ability), StartPoisoned(ability, damage), StartReprogrammed(ability, turns),
    // StartStealingTime(ability, seconds).
    static void StartFrozen(Enemy& enemy, Ability* ability);
    static void StartPoisoned(Enemy& enemy, Ability* ability, int damage);
    static void StartReprogrammed(Enemy& enemy, Ability* ability, int turns);
    static void StartStealingTime(Enemy& enemy, Ability* ability, float seconds);
    // Enemy.OffsetFromStatusEffects(xOffset, yOffset): the enemy's position for now.
    static engine::Vec3 OffsetFromStatusEffects(Enemy& enemy, float xOffset, float yOffset);
};
