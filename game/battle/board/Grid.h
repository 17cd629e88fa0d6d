// The board: the squares of the running level, found by position and laid out on screen, with the
// board-wide state the other board parts share (the links of the turn, the hint, darkness, blockers).
//
// Rows count from the bottom (row 0) and columns from the left (column 0). The board is 6 by 6 unless the
// level's tutorial sets fewer; the layout always divides the board's rectangle into 6 by 6 cells and
// centres a smaller board in it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "game/battle/board/ColorEnum.h"
#include "game/sequencing/Singleton.h"

class GridSquare;
class Line;
using LinePtr = std::shared_ptr<Line>;

class Grid : public Singleton<Grid> {
public:
    static constexpr const char* SINGLETON_NAME = "Grid";

    // Rows and columns of the layout; never changed.
    static inline int rowSpaces = 6;
    static inline int colSpaces = 6;
    // Rows and columns of the running level: back to the layout's at each level start, then possibly
    // lowered by the level's tutorial.
    static inline int rows = 6;
    static inline int cols = 6;
    // Extra rows by which the whole board is drawn higher; 0 at each level start.
    static inline int rowOffset = 0;

    // The authored template of one square (GridSquare, ColorSquare, a rectangle and a hit graphic).
    engine::Template gridSquarePrefab;
    // All squares of the level in creation order; the order never changes during the level.
    std::vector<engine::Handle<GridSquare>> gridSquares;
    // The square at each position, by key; rebuilt from gridSquares whenever positions change.
    std::map<std::string, engine::Handle<GridSquare>> gridSquaresByKey;
    // The valid links of the current turn, in the order they were drawn.
    std::vector<LinePtr> lines;
    // The hint link found last (4 squares), or empty when none is known.
    std::vector<engine::Handle<GridSquare>> _cachedHint;
    // Whether the hint is hidden.
    bool _hideHint = false;
    // Base of the turn's line bonus.
    float baseLineBonus = 1;
    // A live enemy darkens the board; read through darkness().
    bool _cachedDarkness = false;
    // Some square may be a blocker.
    bool hasBlockers = false;
    // The board is faded out and its squares' badge effects are stopped.
    bool hidden = false;

    bool darkness() const { return _cachedDarkness; }

    // ---- level lifecycle
    // Back to the full board size, no row offset, hidden.
    void PreStartGame();
    // Builds the level's squares, row by row from the bottom left.
    void StartGame();
    void OnShow();
    void OnHide();

    // ---- lookup and geometry
    GridSquare* GetGridSquare(int col, int row) const;
    // The existing orthogonal neighbours: left, right, below, above.
    std::vector<GridSquare*> GetAdjacent(const GridSquare& square) const;
    // GetAdjacent, then the existing diagonal neighbours: (-1, -1), (+1, +1), (+1, -1), (-1, +1).
    std::vector<GridSquare*> GetAdjacentIncludingDiagonal(const GridSquare& square) const;
    // The existing squares of the same column above the square, bottom first.
    std::vector<GridSquare*> GetAbove(const GridSquare& square) const;
    void RefreshGridSquaresByKey();
    // One layout cell: the board rectangle divided into 6 by 6.
    engine::Vec2 CalculateGridSquareSize() const;
    engine::Vec3 LocalToGlobal(engine::Vec3 position) const;
    // World y of the lowest active square's cell centre plus localOffset (board units). With
    // orHighestIfTooLow, a lowest square in row 0 gives FindHighestPos(-localOffset) instead.
    float FindLowestPos(float localOffset, bool orHighestIfTooLow) const;
    // World y of the highest active square's cell centre plus localOffset (board units).
    float FindHighestPos(float localOffset) const;
    // Sets every square's display shift and places it at once.
    void ShiftAllUpDown(int shiftRows);
    // Every square back to scale 1.
    void UnGrowAll();
    // hasBlockers = whether any square is a blocker now.
    void CacheHasBlockers();

    // ---- the turn's links and the hint
    // Releases the turn's links; the line bonus starts again from 1.
    void OnEndTurn();
    // Redraws the hint's pulse and trail; the hint display is not built yet, so this does nothing.
    void RefreshHintUI();
    // The colours refills may produce now: the six board colours, without the heart while the level hides
    // repairs.
    std::vector<ColorEnum> GetValidColors() const;
};
