/*
 * Stands in for the making of spare-part cards: it logs the request, clones the battle engine's
 * template and tints the clone, so that a caller gets an object it can show, or null.
 */
#include "game/presentation/PresentationSeams.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "game/battle/board/ColorEnumHelper.h"
#include "game/battle/board/GameEngine.h"
#include "game/presentation/FlyingIconManager.h"

namespace {

void Trace(const std::string& operation) {
    engine::Log::Debug("[seam] " + operation);
}

}  // namespace

engine::Object* PresentationSeams::CreateSparePart(ColorEnum color, CharacterSpecies species) {
    Trace("SparePart.Create " + ColorEnumHelper::ColorEnumToString(color) + " " +
          std::to_string(static_cast<int>(species)));
    GameEngine* battle = GameEngine::instance();
    // The request is logged before this check, so the debug line appears even when null comes
    // back.
    if (!battle) return nullptr;
    engine::Object* part = engine::Instantiate(battle->sparePartsPrefab);
    if (auto* image = part->GetComponentInChildren<engine::Image>(true))
        image->SetColor(ColorEnumHelper::ColorEnumToColor(color));
    return part;
}
