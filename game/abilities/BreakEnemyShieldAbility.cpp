/*
 * Breaks the shield of a single enemy, chosen at the firing. The current target comes first, and
 * the live enemies are searched only when it is absent or unshielded. The break itself waits in an
 * action behind the flying text.
 */
#include "game/abilities/BreakEnemyShieldAbility.h"

#include "game/abilities/AbilityData.h"
#include "game/abilities/AbilityMarker.h"
#include "game/abilities/AbilityTargets.h"
#include "game/battle/board/GameEngine.h"
#include "game/battle/combat/Enemy.h"
#include "game/battle/combat/EnemyShieldData.h"
#include "game/sequencing/OptionalManager.h"

void BreakEnemyShieldAbility::Execute(const PendingActionPtr& invoker) {
    Enemy* target = AbilityTargets::CurrentTarget();
    if (!target || !target->IsCurrentlyShielded()) {
        target = nullptr;
        std::vector<Enemy*> enemies = AbilityTargets::LiveEnemies();
        // Shuffling and then taking the first shielded enemy makes the pick random; this is a
        // local list.
        GameEngine::Shuffle(enemies);
        for (Enemy* enemy : enemies)
            if (enemy->IsCurrentlyShielded()) {
                target = enemy;
                break;
            }
    }
    // With no shielded enemy there is neither text nor a queued action.
    if (!target) return;
    // The text aims at the shield's own object, or at the enemy when that is absent.
    AbilityMarker::FlyText(
        invoker, "Break!", AbilityMarker::OwnerPosition(*this),
        AbilityMarker::PositionOf(target->shieldParent.Get(), target->transform().position()));
    engine::Handle<Enemy> shielded(target);
    const int turns = data->IntField("turns");
    invoker->AddAction([shielded, turns](PendingActionPtr) {
        Enemy* enemy = shielded.Get();
        // The enemy or its shield may have gone since the choice, so both are tested again.
        if (enemy && enemy->shield) enemy->shield->Break(turns);
    });
}

void BreakEnemyShieldAbility::SetDescription() {
    const int turns = data->IntField("turns");
    description = "Break an enemy shield for ";
    if (turns == 1)
        description += "1 turn";
    else if (turns >= 2)
        description += std::to_string(turns) + " turns";
}

void BreakEnemyShieldAbility::SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const {
    fields.push_back({"int", "turns", ""});
}
