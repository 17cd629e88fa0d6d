// A cell of the collection book: an owned bot's portrait, name, level on its rarity badge and a mark
// when it can be upgraded now; a missing bot's colour frame on the missing-bot background.
#pragma once

#include "engine/core/Handle.h"
#include "game/battle/combat/HeroCropTarget.h"
#include "game/menus/HeroEntry.h"

namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine

class BookEntry : public HeroEntry, public HeroCropTarget {
public:
    // The portrait's size at crop scale 1.
    static constexpr float PORTRAIT_SIZE = 420;

    engine::Handle<engine::Text> levelText;
    engine::Handle<engine::Image> bgImage;
    engine::Handle<engine::Image> upgradeableIcon;
    engine::Handle<engine::Image> frameImage;
    engine::Handle<engine::Image> levelBG;
    engine::Handle<engine::Text> nameText;
    // The mask that holds the portrait.
    engine::Handle<engine::Object> maskImage;

    // Draws the cell from its own fields; the base card's refresh is not used.
    void RefreshUI() override;
    // Places the portrait at (xOffset, yOffset) at PORTRAIT_SIZE times the scale.
    void OldCrop(float xOffset, float yOffset, float scale) override;
    const CharacterData* CroppedRecord() const override { return characterData; }
    // A tap: handed to the book above the cell.
    void HandleClick();
};
