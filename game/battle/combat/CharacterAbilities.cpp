/*
 * Destroys the popup, then empties the shared handle, so repeated calls do nothing.
 */
#include "game/battle/combat/CharacterAbilities.h"

#include "engine/core/Object.h"

void CharacterAbilities::HideTip() {
    if (engine::Object* tip = openTip.Get()) engine::Object::Destroy(tip);
    openTip.Reset();
}
