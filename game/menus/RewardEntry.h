// The rewards screen's card of one bot reward: portrait, rarity name and box. While the screen waits
// for a choice a tap chooses the bot; otherwise it opens the bot's information pages.
#pragma once

#include <memory>

#include "engine/core/Handle.h"
#include "game/menus/HeroEntry.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class UserLootData;

class RewardEntry : public HeroEntry {
public:
    // Players who have completed fewer levels get no information pages from a tap.
    static constexpr int INFO_FROM_COMPLETED_LEVELS = 2;

    // The reward record; for a bot its characterID names the character.
    std::shared_ptr<UserLootData> lootData;
    engine::Handle<engine::Text> rarityText;
    // Written by the rewards screen.
    engine::Handle<engine::Text> nameText;
    // Coloured by rarity.
    engine::Handle<engine::Image> rarityBox;
    // The card reacts to taps; set by the rewards screen once the card is in place.
    bool canClick = false;

    void RefreshUI() override;
    // Plays the new-bot sound; the card's template triggers it.
    void PlaySound();
    void HandleClick();
};
