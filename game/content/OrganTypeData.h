// The look of one organ kind: its random enemies' colours, its battle backgrounds, its healed picture.
#pragma once

#include <string>
#include <vector>

#include "game/battle/board/ColorEnum.h"
#include "game/content/OrganEnum.h"

class OrganTypeData {
public:
    OrganEnum organ = OrganEnum::KIDNEY;
    // The main colours of the random enemies in this kind's campaign levels.
    std::vector<ColorEnum> primaryColors;
    std::vector<ColorEnum> secondaryColors;
    // Names of the battle background templates; a level picks one by its number.
    std::vector<std::string> backgroundsPrefabs;
    // Sprite key of the organ's picture on the map once all its levels are won.
    std::string healedImage;

    // The background at index modulo the list's length; "" for an empty list or a negative index.
    std::string GetBackgroundPrefab(int index) const {
        if (backgroundsPrefabs.empty() || index < 0) return "";
        return backgroundsPrefabs[static_cast<size_t>(index) % backgroundsPrefabs.size()];
    }
};
