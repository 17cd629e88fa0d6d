// The size of one square of the board in the scene, for images sized as a square. The grid implements
// it; reached through Hook<GridSquareSize>().
#pragma once

#include "engine/core/Math.h"

class GridSquareSize {
public:
    virtual engine::Vec2 CalculateGridSquareSize() const = 0;

protected:
    ~GridSquareSize() = default;
};
