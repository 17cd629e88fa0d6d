#include "game/battle/board/BonusDisplayMouseState.h"

#include "engine/core/Object.h"
#include "game/battle/board/BoardSeams.h"
#include "game/battle/combat/Enemy.h"

void BonusDisplayMouseState::ProcessDown(engine::Object* object) {
    if (Enemy* enemy = object ? object->GetComponent<Enemy>() : nullptr)
        BoardSeams::SetCurrentTarget(enemy, true);
}
