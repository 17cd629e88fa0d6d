/*
 * Creates a text through the flying-icon manager and lets it float away, doing nothing when the
 * manager or the text is missing.
 */
#include "game/battle/combat/FloatText.h"

#include "game/presentation/FlyingIconManager.h"
#include "game/sequencing/OptionalManager.h"

void FloatText(engine::Vec3 position, const std::string& message, int fontSize) {
    FlyingIconManager* flying = OptionalManager<FlyingIconManager>();
    if (!flying) return;
    if (engine::Object* text = FlyingIconManager::CreateText(position, message, fontSize))
        flying->Float(text, 0, 0.2f);
}
