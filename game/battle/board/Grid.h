// The board: the squares of the running level, found by position and laid out on screen, with the
// board-wide state the other board parts share (the links of the turn, the hint, darkness, blockers), the
// refill under the level's drop rules, and the hint.
//
// Rows count from the bottom (row 0) and columns from the left (column 0). The board is 6 by 6 unless the
// level's tutorial sets fewer; the layout always divides the board's rectangle into 6 by 6 cells and
// centres a smaller board in it.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "engine/tween/Tween.h"
#include "game/battle/board/ColorDropRestriction.h"
#include "game/battle/board/ColorEnum.h"
#include "game/content/GridSquareSize.h"
#include "game/sequencing/PendingAction.h"
#include "game/sequencing/Singleton.h"

namespace engine {
class Object;
}

class Enemy;
class GridSquare;
class Line;
using LinePtr = std::shared_ptr<Line>;

class Grid : public Singleton<Grid>, public GridSquareSize {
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
    // The square at each position; rebuilt from gridSquares whenever positions change. The cells of the
    // layout and the entry row above it are kept in a flat table (the refill looks squares up all the
    // time); any other position, which only tutorials and free moves reach, by its key text.
    struct SquaresByKey {
        std::vector<engine::Handle<GridSquare>> inLayout;
        std::map<std::string, engine::Handle<GridSquare>> elsewhere;

        GridSquare* Find(int col, int row) const;
        // Puts every square of the list at its position (the first one there wins, a clash is logged); a
        // cell that keeps its square keeps its handle.
        void Rebuild(const std::vector<engine::Handle<GridSquare>>& squares);

        // A square that moved, and the cell it left.
        struct Move {
            GridSquare* square;
            int col, row;
        };
        // Carries the moved squares' handles to the cells they stand on now, giving the table Rebuild would.
        // Only on a table that its last rebuild left clean (every square on a cell of the layout, no clash)
        // and when every move ends on a cell that is left free; otherwise false, the table untouched.
        bool ApplyMoves(const std::vector<Move>& moves);

    private:
        // The squares of the layout being rebuilt, by slot; kept between rebuilds for its memory.
        std::vector<GridSquare*> next_;
        // The cells each move leaves and reaches, and the handles in transit, during ApplyMoves; kept for
        // their memory.
        std::vector<std::pair<int, int>> slots_;
        std::vector<engine::Handle<GridSquare>> carried_;
        bool clean_ = false;
    };
    SquaresByKey gridSquaresByKey;
    // The valid links of the current turn, in the order they were drawn.
    std::vector<LinePtr> lines;
    // The hint link found last (4 squares), or empty when none is known.
    std::vector<engine::Handle<GridSquare>> _cachedHint;
    // Whether the hint is hidden.
    bool _hideHint = false;
    // Base of the turn's line bonus: 1 at the start of each turn; team bonuses add to it.
    float baseLineBonus = 1;
    // Colours refills must not produce, in registration order; a colour may be restricted twice.
    std::vector<ColorDropRestrictionPtr> dropRestrictions;
    // A live enemy darkens the board; read through darkness().
    bool _cachedDarkness = false;
    // Some square may be a blocker.
    bool hasBlockers = false;
    // Carries the hint trail's particle effect, on itself or a child. Authored.
    engine::Handle<engine::Object> hintLine;
    // The running trail animation; none while no trail is shown.
    engine::TweenPtr hintLineSequence;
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
    engine::Vec2 CalculateGridSquareSize() const override;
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

    // ---- drop rules and refill
    // The colours refills may produce now: the six board colours in table order, without every restricted
    // colour and without the heart while the level hides repairs. When that leaves nothing, the level's
    // own colours (its own restrictions and hidden repairs only; all six if even those leave nothing).
    std::vector<ColorEnum> GetValidColors() const;
    // The same into `colors`, whose memory a caller drawing colour after colour keeps.
    void GetValidColors(std::vector<ColorEnum>& colors) const;
    void RegisterDropRestriction(ColorDropRestrictionPtr restriction);
    // Removes the first registration of that restriction.
    void UnregisterDropRestriction(const ColorDropRestriction* restriction);
    // The level's own restrictions (no dark blue up to level 10, no red up to level 5; none on event
    // levels), then every square is dealt again under them.
    void SetupRestrictions();
    // Turn start: the restrictions count down, each bomb counts down (and may go off) as a step of
    // invoker, then the board refills.
    void Reset(const PendingActionPtr& invoker);
    // Takes away every square with a link or marked for replacement, lets the symbols above fall into
    // the gaps (blockers stay put and are jumped over) and drops new symbols into the highest free places
    // of their columns. The falls start together after `delay` on a tree of their own.
    void ClearAndRefill(float delay);
    // How many places the square falls: down to the first place below it not held by a blocker.
    int SpacesToFall(const GridSquare& square) const;
    // The restrictions tied to that enemy end, and the darkness is worked out again without it.
    void OnEnemyDestroy(Enemy* enemy);
    std::vector<GridSquare*> SlimeSquares() const;
    // Each hero without slime gets a slime symbol flown from a slime square, as steps of invoker.
    void AnimateSlime(const PendingActionPtr& invoker);

    // ---- the hint
    // Re-deals in a row without a link before the board is dealt from every board colour; as many again
    // and the search gives up.
    static constexpr int MAX_REDEALS = 20;
    // Finds a hint when none is cached (re-dealing the board when it finds none), then shows or hides it.
    void FindHint();
    // Forgets the hint and finds a new one, keeping it shown or hidden as the old one was.
    void RefindHint();
    void ShowHint();
    void HideHint();
    // Hides and forgets the hint.
    void ClearHint();
    // Redraws the pulse of the hint's end squares and the trail from the cached hint.
    void RefreshHintUI();
    void RefreshHintLine();
    // Stops every square's pulse; the cached hint and the trail stay.
    void ManualHideAllHints();
    // One step of the search: follows the first usable neighbour until three squares are held, then
    // looks for a fourth of the first one's colour. No back-tracking; empty when it finds nothing.
    std::vector<GridSquare*> FindHintLinkFrom(const std::vector<GridSquare*>& squaresSoFar) const;
    // The same on the first `length` squares of `link`, growing it in place: the link's length, 4 when it
    // closes, 0 when it does not.
    size_t FindHintLinkFrom(std::array<GridSquare*, 4>& link, size_t length) const;

    // ---- turn upkeep
    // The turn's line bonus: the base plus 0.01, 0.05 or 0.25 for each link of 2, 3 or 4 matches.
    float GetLineBonus() const;
    // "32%" for 1.32; at least "1%" for any bonus above 1; "" for 1 or less.
    static std::string LineBonusToText(float lineBonus);
    // Releases the turn's links; the line bonus starts again from 1.
    void OnEndTurn();
    // darkness = whether a live enemy darkens the board; every square is redrawn at once.
    void CacheDarkness();

private:
    // Searches until a link is found, re-dealing the board in between; false when it gave up.
    bool SearchHint();
    void DealAllSquares(bool fromEveryBoardColor);
    void RedrawAllSquares();
    void UpdateDarkness(const Enemy* leaving);
    void StopHintLine();
    // The refill's help for players whose recent line bonuses are low.
    void ApplyHandicap(const std::vector<GridSquare*>& newSquares);

    // The squares moved for the removed square the refill is handling; kept for its memory.
    std::vector<SquaresByKey::Move> refillMoves_;
    // Whether the empty-choice warning was written for the restrictions in force.
    mutable bool _warnedNoValidColors = false;
};
