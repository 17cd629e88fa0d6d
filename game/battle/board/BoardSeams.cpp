/*
 * Keeps the heroes' current target and gives minimal answers for silencing and enemy attacks,
 * tracing each call.
 */
#include "game/battle/board/BoardSeams.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/battle/combat/Enemy.h"

namespace {

void Trace(const std::string& operation) {
    engine::Log::Debug("[seam] " + operation);
}

}  // namespace

void BoardSeams::SetCurrentTarget(Enemy* enemy, bool clearOnReselect) {
    Trace("LevelManager.SetCurrentTarget");
    // A null enemy never counts as pressed again; it goes to the other branch and leaves no
    // target.
    if (clearOnReselect && enemy && currentTarget.Get() == enemy)
        currentTarget.Reset();
    else
        currentTarget = enemy;
}

bool BoardSeams::AreHeroesSilenced() {
    Trace("LevelManager.AreHeroesSilenced");
    return false;
}

void BoardSeams::EnemyDoAttack(const PendingActionPtr&, engine::Object* projectile, engine::Vec3, int damage,
                               ColorEnum) {
    Trace("Enemy.DoAttack " + std::to_string(damage));
    if (projectile) engine::Object::Destroy(projectile);
}
