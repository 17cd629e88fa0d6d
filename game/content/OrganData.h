// One organ of a body: its kind, the species of its random waves, its wanderers and its levels.
#pragma once

#include <vector>

#include "game/content/CharacterSpecies.h"
#include "game/content/OrganEnum.h"

class CharacterData;
class LevelData;

class OrganData {
public:
    // The organ kind, which selects its look.
    OrganEnum organ = OrganEnum::KIDNEY;
    // The species whose common bots fill the random waves of its levels.
    std::vector<CharacterSpecies> families;
    // Up to six enemies that may join the random waves, unlocked level by level.
    std::vector<const CharacterData*> wanderers;
    // The organ's levels, in play order.
    std::vector<LevelData*> levels;

    // The wanderers that may appear in a level, by the level's slot in this organ: slots 0, 1 and 2
    // unlock two each, slots 3 and 4 all of them; a level not in this organ gets none.
    std::vector<const CharacterData*> GetWanderersForLevel(const LevelData* levelData) const;
    // Appends the wanderer at wIndex when there is one.
    void TryAddWanderer(int wIndex, std::vector<const CharacterData*>& ret) const;
};
