/*
 * Turns a column and row into a board-local centre point, and looks up the square now standing at
 * a recorded place.
 */
#include "game/battle/board/GridSquareState.h"

#include "game/battle/board/Grid.h"

engine::Vec3 GridSquareState::CalculatePos(int col, int row) {
    Grid* grid = Grid::instance();
    if (!grid) return {};
    return CalculatePos(col, row, grid->transform().size());
}

engine::Vec3 GridSquareState::CalculatePos(int col, int row, engine::Vec2 board) {
    // On a 4-high board row 0 moves to layout row 1, leaving one spare row on each side.
    if (Grid::rows == 4) row += 1;
    if (Grid::cols == 4) col += 1;
    row += Grid::rowOffset;
    // CalculateGridSquareSize divides the same rectangle.
    engine::Vec2 cell = {board.x / Grid::colSpaces, board.y / Grid::rowSpaces};
    // The origin is the board's middle: with 6 cells across a width of 600, column 0 is centred at
    // 0 - 300 + 50 = -250.
    return {col * cell.x - board.x / 2 + cell.x / 2, row * cell.y - board.y / 2 + cell.y / 2, 0};
}

::GridSquare* GridSquareState::GridSquare() const {
    Grid* grid = Grid::instance();
    return grid ? grid->GetGridSquare(col, row) : nullptr;
}

std::string GridSquareState::ToString() const {
    return std::to_string(row) + "_" + std::to_string(col);
}
