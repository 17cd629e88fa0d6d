/*
 * Counts a colour ban down by one turn per Reset.
 */
#include "game/battle/board/ColorDropRestriction.h"

#include "engine/core/Object.h"
#include "game/battle/board/Grid.h"
#include "game/battle/combat/StatusEffect.h"

void ColorDropRestriction::Init(StatusEffect* icon, ColorEnum forbidden, int32_t turns) {
    statusEffect = icon;
    color = forbidden;
    turnsLeft = turns;
}

void ColorDropRestriction::Reset() {
    StatusEffect* icon = statusEffect.Get();
    if (!icon || icon->targetEnemy || turnsLeft == -1) return;
    // From 2, the first call leaves 1 and returns; the second reaches 0 and ends the ban.
    --turnsLeft;
    if (turnsLeft > 0) return;
    if (Grid* grid = Grid::instance()) grid->UnregisterDropRestriction(this);
    // Uses the local icon because unregistering may release this object.
    engine::Object::Destroy(icon->gameObject());
}
