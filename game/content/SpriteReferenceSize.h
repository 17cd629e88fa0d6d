// One size of a registry entry: its authored width and its sprite.
#pragma once

#include <string>

#include "engine/ui/Sprite.h"

class SpriteReferenceSize {
public:
    SpriteReferenceSize() = default;
    SpriteReferenceSize(int width, engine::SpritePtr sprite)
        : width(width), spriteName(sprite ? sprite->name : ""), sprite(std::move(sprite)) {}

    // Authored information; no lookup reads it.
    int width = 0;
    // The sprite's resource name in the engine's sprite library.
    std::string spriteName;
    // The sprite, found in the library by name on first use.
    engine::SpritePtr sprite;
};
