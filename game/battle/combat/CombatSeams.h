// The calls the enemy side of a battle makes into parts of the game that are not built yet (the turn
// engine's wave banner and win). Each stands for the operation its comment names,
// writes one debug line "[seam] <operation>" and does the least; when the operation is built, its seam
// calls it.
#pragma once

#include "game/sequencing/PendingAction.h"

class CombatSeams {
public:
    // GameEngine.AnimateWaveText(node): the wave banner.
    static void AnimateWaveText(const PendingActionPtr& node);
    // GameEngine.OnWin(): the level is won.
    static void OnWin();
};
