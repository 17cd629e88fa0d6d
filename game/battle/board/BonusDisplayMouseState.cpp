/*
 * A press on an object with an Enemy component makes that enemy the level manager's current
 * target; other presses do nothing.
 */
#include "game/battle/board/BonusDisplayMouseState.h"

#include "engine/core/Object.h"
#include "game/battle/combat/Enemy.h"
#include "game/battle/combat/LevelManager.h"
#include "game/sequencing/OptionalManager.h"

void BonusDisplayMouseState::ProcessDown(engine::Object* object) {
    if (Enemy* enemy = object ? object->GetComponent<Enemy>() : nullptr)
        if (LevelManager* levels = OptionalManager<LevelManager>()) levels->SetCurrentTarget(enemy, true);
}
