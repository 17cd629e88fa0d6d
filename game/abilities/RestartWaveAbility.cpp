#include "game/abilities/RestartWaveAbility.h"

#include "game/battle/board/OptionalManager.h"
#include "game/battle/combat/LevelManager.h"

void RestartWaveAbility::Execute(const PendingActionPtr& invoker) {
    invoker->AddAction([](PendingActionPtr node) {
        if (LevelManager* levels = OptionalManager<LevelManager>()) levels->RestartCurrentWave(node);
    });
}
