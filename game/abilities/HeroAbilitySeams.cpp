#include "game/abilities/HeroAbilitySeams.h"

#include <string>

#include "engine/core/Log.h"
#include "game/battle/combat/Enemy.h"
#include "game/battle/combat/Hero.h"

namespace {

void Trace(const std::string& operation) {
    engine::Log::Debug("[seam] " + operation);
}

}  // namespace

bool HeroAbilitySeams::AttackEnemies(Hero&, const PendingActionPtr&,
                                     const std::vector<engine::Handle<Enemy>>&, int, bool, engine::Vec3,
                                     bool) {
    Trace("Hero.AttackEnemies");
    return false;
}

void HeroAbilitySeams::EnableAOEAttack(Hero&, bool) {
    Trace("Hero.EnableAOEAttack");
}

void HeroAbilitySeams::ApplyAbilityCharge(Hero&, const PendingActionPtr&, bool, int) {
    Trace("Hero.ApplyAbilityCharge");
}

void HeroAbilitySeams::SetColorOverride(Hero& hero, ColorEnum color, int) {
    Trace("Hero.SetColorOverride");
    hero.colorOverride = color;
}

void HeroAbilitySeams::ApplyInstantLineBonus(float) {
    Trace("HeroManager.ApplyInstantLineBonus");
}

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

engine::Vec3 HeroAbilitySeams::OffsetFromStatusEffects(Enemy& enemy, float, float) {
    Trace("Enemy.OffsetFromStatusEffects");
    return enemy.transform().position();
}

void HeroAbilitySeams::UpdateStartTimerPosition() {
    Trace("GameEngine.UpdateStartTimerPosition");
}

void HeroAbilitySeams::UpdateBonusText() {
    Trace("GameEngine.UpdateBonusText");
}

engine::Object* HeroAbilitySeams::FinalBonus() {
    Trace("BonusDisplayManager.finalBonus");
    return nullptr;
}
