/*
 * Each call here only writes a debug line naming its operation and leaves the enemy as it was, so
 * calling one has no effect on the battle state.
 */
#include "game/abilities/HeroAbilitySeams.h"

#include <string>

#include "engine/core/Log.h"
#include "game/battle/combat/Enemy.h"

namespace {

void Trace(const std::string& operation) {
    engine::Log::Debug("[seam] " + operation);
}

}  // namespace

void HeroAbilitySeams::BreakShield(Enemy&, int) {
    Trace("EnemyShieldData.Break");
}

void HeroAbilitySeams::StartFrozen(Enemy&, Ability*) {
    Trace("Enemy.StartFrozen");
}

void HeroAbilitySeams::StartPoisoned(Enemy&, Ability*, int) {
    Trace("Enemy.StartPoisoned");
}

void HeroAbilitySeams::StartReprogrammed(Enemy&, Ability*, int) {
    Trace("Enemy.StartReprogrammed");
}

void HeroAbilitySeams::StartStealingTime(Enemy&, Ability*, float) {
    Trace("Enemy.StartStealingTime");
}

// Both offsets are ignored, so two effects placed with different offsets land on the same point.
engine::Vec3 HeroAbilitySeams::OffsetFromStatusEffects(Enemy& enemy, float, float) {
    Trace("Enemy.OffsetFromStatusEffects");
    return enemy.transform().position();
}
