// The card of one bot the free gift offers: portrait, level on its rarity badge and name; a tap chooses
// the bot.
#pragma once

#include "engine/core/Handle.h"
#include "game/menus/HeroEntry.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class FreeUpgradeEntry : public HeroEntry {
public:
    engine::Handle<engine::Text> levelText;
    // The badge behind the level, by rarity.
    engine::Handle<engine::Image> levelBG;
    engine::Handle<engine::Text> nameText;

    void RefreshUI() override;
    // Hands the card's bot to the home screen's gift box.
    void HandleClick();
};
