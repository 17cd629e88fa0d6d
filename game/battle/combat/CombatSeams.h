// The calls the enemy side of a battle makes into parts of the game that are not built yet (the ability
// framework, the turn engine's wave banner and win). Each stands for the operation its comment names,
// writes one debug line "[seam] <operation>" and does the least; when the operation is built, its seam
// calls it.
#pragma once

#include "game/abilities/AbilityTrigger.h"
#include "game/sequencing/PendingAction.h"

namespace engine {
class Object;
}

class Enemy;

class CombatSeams {
public:
    // GameEngine.TriggerAbilities(node, trigger, triggerer): no ability answers yet. The line names the
    // trigger: "[seam] GameEngine.TriggerAbilities <value>".
    static void TriggerAbilities(const PendingActionPtr& node, AbilityTrigger trigger,
                                 engine::Object* triggerer);
    // GameEngine.AnimateWaveText(node): the wave banner.
    static void AnimateWaveText(const PendingActionPtr& node);
    // GameEngine.OnWin(): the level is won.
    static void OnWin();
    // AbilityUser.StartGame on an enemy: its abilities are built.
    static void StartEnemyAbilities(Enemy* enemy);
    // AbilityUser.OnEnemySpawned(node) of an enemy.
    static void OnEnemySpawned(Enemy* enemy, const PendingActionPtr& node);
};
