// A short text that floats up from a world position and fades (the battle's "Stunned!", "No Heal!" and
// the like).
#pragma once

#include <string>

#include "engine/core/Math.h"

// Floats the text for the standard time, fading over its last 0.2 seconds; fontSize 0 keeps the
// template's size. Nothing happens without the flying-icon manager.
void FloatText(engine::Vec3 position, const std::string& message, int fontSize = 0);
