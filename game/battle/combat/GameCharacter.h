// The part heroes, enemies and the menu pages that show a bot share: which character record it shows and
// at which level, its portrait and colour badge, its stats at that level and its stun counter.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class CharacterData;

class GameCharacter : public engine::Component {
public:
    // The character record; set by whoever creates the bot, before StartGame.
    const CharacterData* characterData = nullptr;
    // The portrait; for a hero the lower window of it.
    engine::Handle<engine::Image> image;
    // The upper part of a hero's portrait, which may rise above the frame.
    engine::Handle<engine::Image> imageTopHalf;
    // The colour badge: flying symbols and slime aim at it.
    engine::Handle<engine::Image> colorImage;
    // The stun marker and its counter; optional.
    engine::Handle<engine::Image> stunnedImage;
    engine::Handle<engine::Text> stunnedText;
    // The colour badge's width, measured at StartGame: the size of the hero's projectiles and hearts.
    float colorImageSize = 0;
    // The level the stats are taken at: the owned bot's level, or an enemy's difficulty level.
    float level = 1;
    // Factor on an enemy's health stat.
    float healthDifficulty = 1;

    // Turns the hero stays stunned: no power from links, no attack, no ability popup.
    int stunnedTurns() const { return _stunnedTurns; }
    // Floats "Stunned!" when a bot that was not stunned becomes so, and shows or hides the marker.
    void SetStunnedTurns(int value);

    // A hero's stats: its share of the wall, its damage per unit of power, its repair strength.
    int health() const;
    int damage() const;
    int recovery() const;
    // An enemy's maximum health and its attack before extra damage.
    int eHealth() const;
    int eDamage() const;

    // Measures the colour badge and shows the record.
    void StartGame();
    // Shows the record's portrait and the badge of the record's own colour (not a hero's override).
    void RefreshUI();

private:
    int _stunnedTurns = 0;
};
