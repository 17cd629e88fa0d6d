/*
 * Turns the level number in use into a drop level, rounding a third up: 7 gives 3; rarity has no
 * effect.
 */
#include "game/content/ContentSeams.h"

#include <cmath>

#include "engine/core/Log.h"
#include "game/battle/combat/LevelData.h"

namespace {

void Trace(const char* operation) {
    engine::Log::Debug(std::string("[seam] ") + operation);
}

}  // namespace

int ContentSeams::GetDropLevel(const LevelData& level, CharacterRarity /*rarity*/) {
    Trace("LevelData.GetDropLevel");
    return static_cast<int>(std::ceil(static_cast<float>(level.GetInUseLevelNum()) / 3.0f));
}
