/*
 * Merges newly met star goals into a level's saved list, searching it before each append so
 * repeats change nothing.
 */
#include "game/player/UserLevelData.h"

#include <algorithm>

void UserLevelData::AddStars(const std::vector<int32_t>& newStarIndices) {
    for (int32_t index : newStarIndices)
        if (!FulfilledStar(index)) starIndices.push_back(index);
}

bool UserLevelData::FulfilledStar(int index) const {
    return std::find(starIndices.begin(), starIndices.end(), index) != starIndices.end();
}
