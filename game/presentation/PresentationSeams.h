// The calls the presentation services make into parts of the game that are not built yet (spare-part
// cards). Each stands for
// the operation its comment names, writes one debug line "[seam] <operation>" and does the least that
// keeps its caller working; when the operation is built, its seam calls it. The fields stand for the
// state of those parts that the services read.
#pragma once

#include <string>

#include "engine/core/Handle.h"

#include "game/battle/board/ColorEnum.h"
#include "game/content/CharacterSpecies.h"

namespace engine {
class Object;
}

class PresentationSeams {
public:
    // SparePart.Create(colour, species): for now an instance of the battle engine's spare-part template
    // with its first image tinted in the colour's display colour. None without a battle engine.
    static engine::Object* CreateSparePart(ColorEnum color, CharacterSpecies species);
};
