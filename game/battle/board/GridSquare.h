// One square of the board: a pointer target carrying the square's state, its symbol visual (a ColorSquare
// on the same object) and an optional counter badge.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "game/battle/board/GridSquareState.h"
#include "game/battle/board/MouseTarget.h"
#include "game/sequencing/PendingAction.h"

class ColorSquare;
class GridSquareAttachment;

class GridSquare : public MouseTarget {
public:
    GridSquareState state;
    // The counter badge on this square, owned by it; none for most squares.
    engine::Handle<GridSquareAttachment> attachment;
    // Refill this square at the next refill even if no link passes through it.
    bool replaceMe = false;

    // A position's key: column, "_", row.
    static std::string GetKey(int col, int row) { return std::to_string(col) + "_" + std::to_string(row); }
    std::string key() const { return GetKey(state.col, state.row); }
    std::string ToString() const { return key(); }

    // The symbol visual on the same object, or none.
    ColorSquare* visual() const;

    // Sets the symbol. Every change removes the badge; a new blocker gets a fresh badge of 3 hits.
    void ChangeColor(ColorEnum newColor);
    void ChangeToRandomColor();
    // A fresh random symbol, as at the start of a level.
    void StartGame() { ChangeToRandomColor(); }
    // Board squares carry no number: a request to show one does nothing.
    void ShowNumber(int /*number*/, bool /*error*/) {}
    // A new symbol of the refill's handicap: a colour drawn from the squares 1 and 3 places away in the
    // column and the row (each sighting counts), leaving out linked squares, squares to be replaced,
    // ignoreSquares and colours that may not drop now; a random colour when none is left.
    void ChangeToGoodColor(const std::vector<GridSquare*>& ignoreSquares);
    // Hazard squares (Empty, Bomb, Slime, Blocker, Poison) cannot take part in starting a link.
    bool CanLink() const;
    bool IsBlocker() const { return state.color == ColorEnum::Blocker; }
    // The link through the square now, or none.
    std::shared_ptr<Line> line() const { return state.line.lock(); }
    // Sets the link; with refresh the visual is redrawn, and under darkness so are the eight neighbours'.
    void SetLine(const std::shared_ptr<Line>& line, bool refresh);

    std::vector<GridSquare*> GetAdjacent() const;
    std::vector<GridSquare*> GetAdjacentIncludingDiagonal() const;
    std::vector<GridSquare*> GetAbove() const;
    // Whether a square among the eight neighbours has a link.
    bool AdjacentIncludingDiagonalInLine() const;
    // Whether an orthogonal neighbour has a link.
    bool AdjacentInLine() const;
    // The step from this square towards another: the other square itself when it is this one or an
    // orthogonal neighbour; otherwise one step along the longer axis (a diagonal neighbour gives the
    // horizontal step). None when no square stands there.
    GridSquare* GetNeighborInDirectionOf(const GridSquare& otherSquare) const;

    // Moves the square to its state's cell. Not animated: at once, stopping its running moves. Animated:
    // over the standard move time after `delay`, as a step of `invoker`.
    void RefreshPosition(const PendingActionPtr& invoker, bool animated, float delay);
    void RefreshPosition() { RefreshPosition(nullptr, false, 0); }
    // The same to a cell centre already worked out (a refill places many squares on one board).
    void MoveToPosition(engine::Vec3 target, const PendingActionPtr& invoker, bool animated, float delay);

    // Takes a badge: it becomes a child of the square, keeping its local placement.
    void RegisterAttachment(GridSquareAttachment* badge);
    void DestroyAttachment();
    // Stop, or play, the particle effects under the badge.
    void OnGridHide();
    void OnGridShow();
    // The bomb's countdown at the turn start, when the square still is a bomb: one turn off its badge,
    // and at 0 it goes off as steps of invoker.
    void Reset(const PendingActionPtr& invoker);
    // The bomb goes off: the square shakes, smoke rises from it, then a small bomb flies from the badge
    // to the wall and deals the badge's damage, and the square is emptied and marked for the next refill.
    // Steps of invoker. A missing badge deals no damage.
    void Explode(const PendingActionPtr& invoker, GridSquareAttachment* badge);
    // Reads a key ("2_5") into the position; a malformed key leaves the position as it was.
    void SetPositionFromKey(const std::string& key);

private:
    // Found on first use: the board asks for it on every redraw.
    mutable engine::Handle<ColorSquare> _visual;
};
