#include "game/battle/combat/Enemy.h"

#include "game/battle/board/Grid.h"
#include "game/battle/board/OptionalManager.h"

void Enemy::StartDarkness() {
    darkness = true;
    if (Grid* grid = OptionalManager<Grid>()) grid->CacheDarkness();
}

void Enemy::OnEnemyDestroy() {
    if (Grid* grid = OptionalManager<Grid>()) grid->OnEnemyDestroy(this);
}
