// The shared stats and portrait part of a hero or an enemy. Only the image of the character's colour is
// here so far: flying symbols and slime aim at it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Image;
}

class CharacterData;

class GameCharacter : public engine::Component {
public:
    // The character record; set by whoever creates the bot, before its StartGame.
    const CharacterData* characterData = nullptr;
    // The portrait.
    engine::Handle<engine::Image> image;
    // The image showing the character's colour.
    engine::Handle<engine::Image> colorImage;
};
