/*
 * Chooses an organ's wanderers for a level from the level's position in the organ, through a fixed
 * table of indices.
 */
#include "game/content/OrganData.h"

#include <algorithm>
#include <array>

namespace {

// Which wanderers each level slot of an organ unlocks, in the order they are added.
const std::array<std::vector<int>, 5> WANDERERS_BY_SLOT = {{
    {0, 1},
    {2, 3},
    {4, 5},
    {0, 1, 2, 3, 4, 5},
    {0, 1, 2, 3, 4, 5},
}};

}  // namespace

std::vector<const CharacterData*> OrganData::GetWanderersForLevel(const LevelData* levelData) const {
    std::vector<const CharacterData*> ret;
    auto found = std::find(levels.begin(), levels.end(), levelData);
    size_t slot = static_cast<size_t>(found - levels.begin());
    // The bound also gives an empty list to levels from the sixth on.
    if (found == levels.end() || slot >= WANDERERS_BY_SLOT.size()) return ret;
    for (int wIndex : WANDERERS_BY_SLOT[slot]) TryAddWanderer(wIndex, ret);
    return ret;
}

// Skips missing indices, so with five wanderers slot 2 yields just index 4.
void OrganData::TryAddWanderer(int wIndex, std::vector<const CharacterData*>& ret) const {
    if (wIndex >= 0 && wIndex < static_cast<int>(wanderers.size())) ret.push_back(wanderers[wIndex]);
}
