/*
 * Builds a spare-part icon in the flying icons' layer, sized like the source icon, and hands it to
 * the flying icon manager together with the caller's action tree.
 */
#include "game/menus/UpgradeSeams.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "game/battle/board/OptionalManager.h"
#include "game/menus/SparePart.h"
#include "game/presentation/FlyingIconManager.h"

void UpgradeSeams::FlyToCostAndDie(const PendingActionPtr& tree, engine::Object* from,
                                   engine::Object* costIcon, ColorEnum color, CharacterSpecies species,
                                   float) {
    // The unnamed last parameter is ignored: the flight takes 0.4 seconds over any distance.
    engine::Log::Debug("[seam] Loot.FlyToCostAndDie");
    FlyingIconManager* flying = OptionalManager<FlyingIconManager>();
    // Checked before the part is created, so an early return leaves no stray icon.
    if (!flying || !from || !costIcon) return;
    engine::Object* part = SparePart::Create(color, species);
    if (!part) return;
    part->SetParent(flying->flyingIconsParent.Get(), false);
    part->transform.SetSizeDelta(from->transform.size());
    flying->Fly(tree, part, from->transform.position(), costIcon->transform.position(), 0,
                COST_FLIGHT_DURATION, {}, engine::Ease::InQuad, false, 0, true);
}
