// The coloured squares the battle flies about outside the board: a hero's projectiles and bounce-offs, and
// the hearts that carry the heroes' shares into the wall.
#pragma once

#include <string>

#include "game/battle/board/ColorEnum.h"

namespace engine {
class Object;
}

// A square from the battle engine's colour-square template showing `color`, `size` units wide and high,
// with `text` as its number; none without the battle engine or its template.
engine::Object* CreateColorSquareIcon(ColorEnum color, float size, const std::string& text);
