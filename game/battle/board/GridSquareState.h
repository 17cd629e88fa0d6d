// The state of one board square as a value: its place, its symbol, the link through it and its display
// shift. Links keep copies of it, which do not follow the square afterwards.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "game/battle/board/ColorEnum.h"

class GridSquare;
class Line;

struct GridSquareState {
    // 0 at the bottom.
    int32_t row = 0;
    // 0 at the left.
    int32_t col = 0;
    ColorEnum color = ColorEnum::None;
    // The link that passes through the square now; reads as none once that link is gone.
    std::weak_ptr<Line> line;
    // Rows added to row when the position is drawn; 0 unless a tutorial shifts the board.
    int32_t shiftRow = 0;

    // Board-local centre of a layout cell. The layout is always 6 by 6 cells: a 4-wide or 4-high board is
    // centred in it, and the whole board is drawn Grid::rowOffset rows higher.
    static engine::Vec3 CalculatePos(int col, int row);
    // The same on a board of that size (the scene's board's, for the positions above).
    static engine::Vec3 CalculatePos(int col, int row, engine::Vec2 board);
    // The centre of this record's cell, shift included.
    engine::Vec3 CalculatePos() const { return CalculatePos(col, row + shiftRow); }
    engine::Vec3 CalculatePos(engine::Vec2 board) const { return CalculatePos(col, row + shiftRow, board); }
    engine::Vec3 CalculatePosForFloatingText() const { return CalculatePos(); }
    // The square standing at the recorded position now (after a refill usually another one), or none.
    ::GridSquare* GridSquare() const;
    // Row, "_", column (the opposite order of a square's key).
    std::string ToString() const;
};
