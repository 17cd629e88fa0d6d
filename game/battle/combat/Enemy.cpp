#include "game/battle/combat/Enemy.h"

#include "engine/core/Object.h"
#include "game/battle/board/Grid.h"
#include "game/battle/board/OptionalManager.h"
#include "game/battle/combat/GameCharacter.h"
#include "game/battle/combat/Health.h"
#include "game/content/CharacterData.h"

ColorEnum Enemy::color() const {
    const GameCharacter* character = gameCharacter.Get();
    return character && character->characterData ? character->characterData->color : ColorEnum::None;
}

void Enemy::ApplyHeroDamage(const PendingActionPtr& invoker, int damage, bool) {
    if (Health* health = GetComponent<Health>()) health->Damage(invoker, damage);
}

void Enemy::StartDarkness() {
    darkness = true;
    if (Grid* grid = OptionalManager<Grid>()) grid->CacheDarkness();
}

void Enemy::OnEnemyDestroy() {
    if (Grid* grid = OptionalManager<Grid>()) grid->OnEnemyDestroy(this);
}
