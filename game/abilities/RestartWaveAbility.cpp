/*
 * Queues the restart as a step of the invoker; without a LevelManager the step does nothing.
 */
#include "game/abilities/RestartWaveAbility.h"

#include "game/battle/combat/LevelManager.h"
#include "game/sequencing/OptionalManager.h"

void RestartWaveAbility::Execute(const PendingActionPtr& invoker) {
    invoker->AddAction([](PendingActionPtr node) {
        if (LevelManager* levels = OptionalManager<LevelManager>()) levels->RestartCurrentWave(node);
    });
}
