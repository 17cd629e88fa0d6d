// The icon of a spare part: the pair of species and bot colour it counts, drawn as one to three stacked
// species layers, the first tinted with the colour. Made on demand from the battle engine's template.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/battle/board/ColorEnum.h"
#include "game/content/CharacterSpecies.h"

namespace engine {
class Image;
class Object;
}  // namespace engine

class UserLootData;

class SparePart : public engine::Component {
public:
    // The stacked layers; image1 takes the bot colour, image2 and image3 keep their authored colours.
    engine::Handle<engine::Image> image1;
    engine::Handle<engine::Image> image2;
    engine::Handle<engine::Image> image3;

    // A new icon from GameEngine.sparePartsPrefab, drawn for the pair; the caller parents, places and sizes
    // it. None (with an error line) when there is no battle engine or no template.
    static engine::Object* Create(ColorEnum color, CharacterSpecies species);
    // Whether the species' parts show all three layers.
    static bool HasThreeLayers(CharacterSpecies species);
    // Shows what a reward is on its icon: the donut or medicine picture, or a spare-part card of the
    // reward's pair laid over the icon at its size (made once, the icon's own picture then off). Nothing
    // for a bot; returns whether the icon shows the reward.
    static bool ShowLootOn(engine::Image& icon, const UserLootData& loot);

    // Redraws the icon for another pair.
    void RefreshUI(ColorEnum color, CharacterSpecies species);
    // A tap on the icon opens the menus' help guide at its first page.
    void HandleClick();
};
