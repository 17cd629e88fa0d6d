#include "game/battle/combat/LevelManager.h"

#include "game/battle/combat/Enemy.h"

Enemy* LevelManager::GetCurrentTarget(ColorEnum, bool autoFind, bool, bool) const {
    if (!autoFind) return nullptr;
    for (const engine::Handle<Enemy>& live : liveEnemies)
        if (Enemy* enemy = live.Get(); enemy && !enemy->destroyed) return enemy;
    return nullptr;
}
