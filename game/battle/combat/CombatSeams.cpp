/*
 * Answers for a menu card by looking up the BookEntry on the object at each call, so no state is
 * kept between calls.
 */
#include "game/battle/combat/CombatSeams.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/battle/board/GameEngine.h"
#include "game/battle/board/OptionalManager.h"
#include "game/battle/combat/Enemy.h"
#include "game/battle/combat/EnemyShieldData.h"
#include "game/battle/combat/Health.h"
#include "game/battle/combat/HeroManager.h"
#include "game/battle/combat/LevelManager.h"
#include "game/battle/combat/StatusEffect.h"
#include "game/menus/BookEntry.h"
#include "game/presentation/DeltaSlider.h"

namespace {

void Trace(const std::string& operation) {
    engine::Log::Debug("[seam] " + operation);
}

}  // namespace

const CharacterData* CombatSeams::MenuEntryCharacter(engine::Object* object) {
    const BookEntry* card = object ? object->GetComponent<BookEntry>() : nullptr;
    return card ? card->characterData : nullptr;
}

void CombatSeams::OldCrop(engine::Object* object, float xOffset, float yOffset, float scale) {
    // A null object and an object without a BookEntry take the same path: nothing is cropped, and
    // the debug line is the one trace the call leaves.
    if (BookEntry* card = object ? object->GetComponent<BookEntry>() : nullptr) {
        card->OldCrop(xOffset, yOffset, scale);
        return;
    }
    Trace("OldCrop");
}
