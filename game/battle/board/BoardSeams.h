// The calls the pointer states and the link drawing make into parts of the game that are not built yet
// (the enemies' targeting and attacks, silenced heroes, overlay tips). Each stands for the operation its
// comment names, writes one debug line "[seam] <operation>" and does the least that keeps its caller
// working; when the operation is built, its seam calls it.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/battle/board/ColorEnum.h"
#include "game/sequencing/PendingAction.h"

namespace engine {
class Object;
}

class Enemy;

class BoardSeams {
public:
    // LevelManager.currentTarget: the enemy the heroes attack, or none.
    static inline engine::Handle<Enemy> currentTarget;
    // LevelManager.SetCurrentTarget(enemy, clearOnReselect): for now only the choice itself (no taunt, no
    // marker): with clearOnReselect, pressing the target again clears it; otherwise the enemy becomes it.
    static void SetCurrentTarget(Enemy* enemy, bool clearOnReselect);
    // LevelManager.AreHeroesSilenced: no enemy silences the heroes yet, so false.
    static bool AreHeroesSilenced();
    // Enemy.DoAttack(invoker, projectile, source, damage, damageColor, no animator, no delay): the wall is
    // not built yet, so for now the projectile is destroyed and the damage only logged.
    static void EnemyDoAttack(const PendingActionPtr& invoker, engine::Object* projectile,
                              engine::Vec3 source, int damage, ColorEnum damageColor);
};
