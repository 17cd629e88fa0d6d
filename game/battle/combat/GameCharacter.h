// The shared stats and portrait part of a hero or an enemy.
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
    float level = 1;
    float healthDifficulty = 1;

    int eHealth() const;
    int eDamage() const;
    void StartGame() {}
};
