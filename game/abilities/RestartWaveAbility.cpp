#include "game/abilities/RestartWaveAbility.h"

#include "game/abilities/HeroAbilitySeams.h"

void RestartWaveAbility::Execute(const PendingActionPtr& invoker) {
    invoker->AddAction([](PendingActionPtr node) { HeroAbilitySeams::RestartCurrentWave(node); });
}
