// One organ of a body.
#pragma once

#include <vector>

class LevelData;

class OrganData {
public:
    // The organ's levels, in play order.
    std::vector<LevelData*> levels;
};
