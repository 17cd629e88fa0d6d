#include "game/abilities/GiveDamageToOtherEnemyAbility.h"

#include "game/abilities/AbilityMarker.h"
#include "game/abilities/AbilityTargets.h"
#include "game/battle/combat/Enemy.h"
#include "game/battle/combat/GameCharacter.h"

void GiveDamageToOtherEnemyAbility::Execute(const PendingActionPtr& invoker) {
    Enemy* self = AbilityTargets::OwnerEnemy(*this, "GiveDamageToOtherEnemyAbility");
    if (!self) return;
    // The other enemy with the fewest turns left, the later one on a tie; the owner when it is alone.
    Enemy* target = self;
    for (Enemy* enemy : AbilityTargets::LiveEnemies())
        if (enemy != self && (target == self || enemy->turnsLeft() <= target->turnsLeft())) target = enemy;
    const engine::Vec3 from = AbilityMarker::OwnerPosition(*this);
    AbilityMarker::FlyText(
        invoker, "+Damage", from,
        AbilityMarker::PositionOf(target->statusEffectsParent.Get(), target->transform().position()));
    // The owner's own attack, without damage it has gained itself.
    const GameCharacter* character = gameCharacter();
    const int damage = character ? character->eDamage() : 0;
    engine::Handle<Enemy> receiver = target;
    auto ability = shared_from_this();
    invoker->AddAction([receiver, damage, ability](PendingActionPtr) {
        if (Enemy* enemy = receiver.Get()) enemy->GainExtraDamage(ability.get(), damage);
    });
}

void GiveDamageToOtherEnemyAbility::SetDescription() {
    description = "Extra damage";
}
