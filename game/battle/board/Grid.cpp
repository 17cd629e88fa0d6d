/*
 * Keeps the battle board: it builds the squares, finds them by position, lets columns fall and
 * refill, decides which colours may drop, searches for hints and sums the turn's line bonus.
 * gridSquares holds the squares in creation order, while gridSquaresByKey maps positions to them
 * and has to be brought up to date after rows or columns change. A refill creates no squares: a
 * cleared one goes back to the top of its column as the new symbol. PreStartGame comes before
 * StartGame, which builds rows by cols squares, and SetupRestrictions after it, because StartGame
 * empties the restriction list.
 */
#include "game/battle/board/Grid.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Surface.h"
#include "game/battle/board/ColorSquare.h"
#include "game/battle/board/GameEngine.h"
#include "game/battle/board/GridSquare.h"
#include "game/battle/board/Line.h"
#include "game/battle/combat/Enemy.h"
#include "game/battle/combat/GameCharacter.h"
#include "game/battle/combat/Hero.h"
#include "game/battle/combat/HeroManager.h"
#include "game/battle/combat/LevelData.h"
#include "game/battle/combat/LevelManager.h"
#include "game/battle/combat/StatusEffect.h"
#include "game/player/UserDataManager.h"
#include "game/presentation/FlyingIconManager.h"
#include "game/presentation/RaycastMask.h"
#include "game/sequencing/AnimationManager.h"
#include "game/sequencing/BonusText.h"
#include "game/sequencing/OptionalManager.h"

// Puts the board back to its full size. It runs before the level's tutorial, which may then shrink
// rows and cols for StartGame to build. Setting hidden here makes the first OnShow of the level
// take effect.
void Grid::PreStartGame() {
    rows = rowSpaces;
    cols = colSpaces;
    rowOffset = 0;
    hidden = true;
}

// Clears what the previous level left and builds rows by cols new squares, the bottom row first
// and each row from left to right. The drawn colours do not follow the level's restrictions yet;
// SetupRestrictions deals them again.
void Grid::StartGame() {
    _cachedDarkness = false;
    hasBlockers = false;
    dropRestrictions.clear();
    _warnedNoValidColors = false;

    // The hint is hidden while _cachedHint still names its squares, since RefreshHintUI reaches
    // the marked squares through that list. Emptying the list first would leave the marks on.
    _hideHint = true;
    RefreshHintUI();
    _cachedHint.clear();

    // Lines are taken off the board while their squares still exist, before the squares are
    // destroyed below.
    OnEndTurn();

    // Destruction takes effect only at the end of the frame, so gridSquares is emptied right after
    // this loop to keep the old squares out of the new board.
    for (auto it = gridSquares.rbegin(); it != gridSquares.rend(); ++it)
        if (GridSquare* square = it->Get()) engine::Object::Destroy(square->gameObject());
    lines.clear();
    gridSquares.clear();
    baseLineBonus = 1;

    GameEngine* battle = GameEngine::instance();
    // The size is worked out once from the board's own rectangle, so every square of the level
    // gets the same one.
    engine::Vec2 size = CalculateGridSquareSize();
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            engine::Object* object = engine::Instantiate(gridSquarePrefab, gameObject(), false);
            object->transform.SetSize(size);
            auto* square = object->GetComponent<GridSquare>();
            if (!square) {
                engine::Log::Error("the board square template has no GridSquare");
                square = object->AddComponent<GridSquare>();
            }
            if (battle && battle->noDiagonalAssist) {
                // Only a circle around the centre reacts, so a finger cutting a corner misses the square.
                auto* mask = object->AddComponent<RaycastMask>();
                mask->SetMaskType(RaycastMask::MaskType::RADIUS);
                mask->radiusPercent = 0.4f;
            }
            square->state.row = row;
            square->state.col = col;
            square->RefreshPosition();
            square->ChangeToRandomColor();
            gridSquares.push_back(square);
            // A hidden square still stands in gridSquares and in the position map, so neighbour
            // lookups find it; FindHighestPos and FindLowestPos leave it out.
            if (battle && battle->hideGridAtStart) object->SetActive(false);
        }
    }
    // The map is rebuilt once after the loop; until then it still describes the previous board.
    RefreshGridSquaresByKey();
}

// Tells the squares that the board is shown, once per change: a second call while it is already
// shown does nothing.
void Grid::OnShow() {
    if (!hidden) return;
    for (auto& handle : gridSquares)
        if (GridSquare* square = handle.Get()) square->OnGridShow();
    hidden = false;
}

// The counterpart of OnShow, with the same guard against a repeated call.
void Grid::OnHide() {
    if (hidden) return;
    for (auto& handle : gridSquares)
        if (GridSquare* square = handle.Get()) square->OnGridHide();
    hidden = true;
}

namespace {

// The slot of a position in the flat table: the 6 by 6 layout and its entry row; -1 elsewhere.
int LayoutSlot(int col, int row) {
    // Row rowSpaces is accepted as well, because a refilled symbol enters one row above the top.
    // With 6 columns, column 2 of row 3 is slot 20, and the entry row takes slots 36 to 41.
    if (col < 0 || col >= Grid::colSpaces || row < 0 || row > Grid::rowSpaces) return -1;
    return row * Grid::colSpaces + col;
}

}  // namespace

// Looks in the flat table first and in the keyed map only for positions outside the layout. Before
// the first Rebuild the table is empty, so a layout position gives null instead of an access past
// its end.
GridSquare* Grid::SquaresByKey::Find(int col, int row) const {
    int slot = LayoutSlot(col, row);
    if (slot >= 0) return slot < static_cast<int>(inLayout.size()) ? inLayout[slot].Get() : nullptr;
    auto found = elsewhere.find(GridSquare::GetKey(col, row));
    return found == elsewhere.end() ? nullptr : found->second.Get();
}

GridSquare* Grid::GetGridSquare(int col, int row) const {
    return gridSquaresByKey.Find(col, row);
}

namespace {

struct Offset {
    int dc, dr;
};

// Orthogonal neighbours: left, right, below, above; then the diagonals.
constexpr Offset ADJACENT[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
constexpr Offset DIAGONAL[] = {{-1, -1}, {1, 1}, {1, -1}, {-1, 1}};

// Appends the squares found at the given offsets, in the order of the offsets. Places off the
// board or without a square are skipped, so a corner of a full board yields two orthogonal
// neighbours.
template <size_t N>
void CollectAt(const Grid& grid, const GridSquare& square, const Offset (&offsets)[N],
               std::vector<GridSquare*>& out) {
    for (const Offset& o : offsets)
        if (GridSquare* found = grid.GetGridSquare(square.state.col + o.dc, square.state.row + o.dr))
            out.push_back(found);
}

}  // namespace

std::vector<GridSquare*> Grid::GetAdjacent(const GridSquare& square) const {
    std::vector<GridSquare*> found;
    CollectAt(*this, square, ADJACENT, found);
    return found;
}

// The orthogonal neighbours come first and the diagonal ones after them.
std::vector<GridSquare*> Grid::GetAdjacentIncludingDiagonal(const GridSquare& square) const {
    std::vector<GridSquare*> found;
    CollectAt(*this, square, ADJACENT, found);
    CollectAt(*this, square, DIAGONAL, found);
    return found;
}

// Lists the squares above in the same column, the nearest first. Blockers are included and empty
// places are skipped.
std::vector<GridSquare*> Grid::GetAbove(const GridSquare& square) const {
    std::vector<GridSquare*> found;
    for (int row = square.state.row + 1; row < rows; ++row)
        if (GridSquare* above = GetGridSquare(square.state.col, row)) found.push_back(above);
    return found;
}

// Builds the whole table from the squares' present positions. It collects raw pointers in next_
// first and then writes only the handles that differ, so an unchanged cell costs one comparison.
void Grid::SquaresByKey::Rebuild(const std::vector<engine::Handle<GridSquare>>& squares) {
    next_.assign(colSpaces * (rowSpaces + 1), nullptr);
    elsewhere.clear();
    clean_ = true;
    for (auto& handle : squares) {
        GridSquare* square = handle.Get();
        if (!square) continue;
        int slot = LayoutSlot(square->state.col, square->state.row);
        // On a clash the square listed first keeps the place and the later one is only logged, so
        // a lookup does not return the later one.
        bool placed = slot < 0 ? elsewhere.emplace(square->key(), square).second : !next_[slot];
        if (placed && slot >= 0) next_[slot] = square;
        // Positions are kept unique by the refill and the free moves; a clash would hide a square.
        if (!placed) engine::Log::Error("two board squares stand on " + square->key());
        // ApplyMoves works only on a table where every square has a layout cell of its own. A
        // clash or a square outside the layout therefore forces full rebuilds until a later one
        // comes out without either.
        if (!placed || slot < 0) clean_ = false;
    }
    if (inLayout.size() < next_.size()) inLayout.resize(next_.size());
    for (size_t slot = 0; slot < next_.size(); ++slot)
        if (inLayout[slot].Get() != next_[slot]) inLayout[slot] = next_[slot];
}

// Updates only the cells of the squares that moved. Each move gives the old place, while the new
// one is read from the square's state, so the state must already be changed. Everything is checked
// before the first write: on false the table is as it was and the caller has to rebuild.
bool Grid::SquaresByKey::ApplyMoves(const std::vector<Move>& moves) {
    if (!clean_) return false;
    const int cells = static_cast<int>(inLayout.size());
    slots_.clear();
    for (const Move& move : moves) {
        int from = LayoutSlot(move.col, move.row);
        int to = LayoutSlot(move.square->state.col, move.square->state.row);
        if (from < 0 || from >= cells || to < 0 || to >= cells) return false;
        // On a clean table each square stands on its own cell, so a square listed twice fails here.
        if (inLayout[from].Get() != move.square) return false;
        slots_.push_back({from, to});
    }
    // No two moves may share a source or a target. The comparison of all pairs stays cheap because
    // a refill passes at most the squares of one column.
    for (size_t i = 0; i < slots_.size(); ++i) {
        int to = slots_[i].second;
        for (size_t j = 0; j < i; ++j)
            if (slots_[j].first == slots_[i].first || slots_[j].second == to) return false;
        // A square that stays where this one lands is a clash, which a rebuild reports.
        if (inLayout[to].Get()) {
            bool leaving = false;
            for (auto& [from, unused] : slots_) leaving = leaving || from == to;
            if (!leaving) return false;
        }
    }
    // All moving handles are lifted out before any is put down. Writing them one by one would
    // overwrite a square that has not been carried to its new cell yet.
    carried_.resize(slots_.size());
    for (size_t i = 0; i < slots_.size(); ++i) carried_[i] = std::move(inLayout[slots_[i].first]);
    for (size_t i = 0; i < slots_.size(); ++i) inLayout[slots_[i].second] = std::move(carried_[i]);
    return true;
}

void Grid::RefreshGridSquaresByKey() {
    gridSquaresByKey.Rebuild(gridSquares);
}

// Divides by the full layout, not by rows and cols, so a board that a tutorial made smaller keeps
// the normal square size. A board 600 wide with 6 column spaces gives squares 100 wide, even when
// cols is 4.
engine::Vec2 Grid::CalculateGridSquareSize() const {
    engine::Vec2 board = transform().size();
    return {board.x / colSpaces, board.y / rowSpaces};
}

engine::Vec3 Grid::LocalToGlobal(engine::Vec3 position) const {
    return transform().TransformPoint(position);
}

// Returns the world height of the highest active square plus the offset, which is added in the
// board's local units. With no active square the result comes from the start value of -9999.
float Grid::FindHighestPos(float localOffset) const {
    float highest = -9999;
    for (auto& handle : gridSquares) {
        GridSquare* square = handle.Get();
        if (square && square->gameObject()->activeSelf())
            highest = std::max(highest, square->state.CalculatePos().y);
    }
    return LocalToGlobal({0, highest + localOffset, 0}).y;
}

// Works like FindHighestPos for the lowest active square, starting from 9999.
float Grid::FindLowestPos(float localOffset, bool orHighestIfTooLow) const {
    float lowest = 9999;
    for (auto& handle : gridSquares) {
        GridSquare* square = handle.Get();
        if (!square || !square->gameObject()->activeSelf()) continue;
        float y = square->state.CalculatePos().y;
        if (y < lowest) {
            lowest = y;
            // A square on the bottom row leaves no room beneath it, so the caller gets a height
            // measured from the highest square instead. The offset changes sign with the side: -50
            // below the lowest becomes 50 above the highest.
            if (orHighestIfTooLow && square->state.row == 0) return FindHighestPos(-localOffset);
        }
    }
    return LocalToGlobal({0, lowest + localOffset, 0}).y;
}

// Changes only shiftRow; row and col stay as they are, so the position map remains valid.
void Grid::ShiftAllUpDown(int shiftRows) {
    for (auto& handle : gridSquares)
        if (GridSquare* square = handle.Get()) {
            square->state.shiftRow = shiftRows;
            square->RefreshPosition();
        }
}

void Grid::UnGrowAll() {
    for (auto& handle : gridSquares)
        if (GridSquare* square = handle.Get()) square->transform().SetLocalScale({1, 1, 1});
}

// Stores whether a blocker stands on the board at this moment. The flag does not follow later
// colour changes, so this has to run again after them.
void Grid::CacheHasBlockers() {
    hasBlockers =
        std::any_of(gridSquares.begin(), gridSquares.end(), [](const engine::Handle<GridSquare>& handle) {
            return handle && handle->state.color == ColorEnum::Blocker;
        });
}

// ---- drop rules and refill

std::vector<ColorEnum> Grid::GetValidColors() const {
    std::vector<ColorEnum> colors;
    GetValidColors(colors);
    return colors;
}

// Fills colors with what may drop, clearing it first so that a caller can reuse its storage. There
// are up to three tries: all restrictions, then only the level's own, then the full board list.
// The last one also ignores hideRepairs, so the result is not empty as long as the board has
// colours.
void Grid::GetValidColors(std::vector<ColorEnum>& colors) const {
    GameEngine* battle = GameEngine::instance();
    const bool hideRepairs = battle && battle->hideRepairs;
    // levelOnly: only the level's own restrictions (those without an enemy's status icon) count.
    auto pick = [&](bool levelOnly) {
        colors.clear();
        for (ColorEnum color : ColorSquare::gridSquareColors) {
            if (color == ColorEnum::Heart && hideRepairs) continue;
            bool restricted = std::any_of(dropRestrictions.begin(), dropRestrictions.end(),
                                          [&](const ColorDropRestrictionPtr& r) {
                                              return r->color == color && !(levelOnly && r->statusEffect);
                                          });
            if (!restricted) colors.push_back(color);
        }
    };
    pick(false);
    if (!colors.empty()) return;
    // The content and the enemy abilities should never forbid every colour; if they do, the board still
    // needs something to drop.
    if (!_warnedNoValidColors) {
        engine::Log::Warning("every board colour is restricted; dropping the level's own colours");
        // Warns once per set of restrictions, since this runs for many squares; adding or removing
        // a restriction allows the warning again.
        _warnedNoValidColors = true;
    }
    pick(true);
    if (colors.empty()) colors = ColorSquare::gridSquareColorsList();
}

// Restrictions are not merged: two for the same colour both stay listed, and the colour is
// forbidden until both are gone.
void Grid::RegisterDropRestriction(ColorDropRestrictionPtr restriction) {
    if (!restriction) return;
    dropRestrictions.push_back(std::move(restriction));
    _warnedNoValidColors = false;
}

// Removes by identity, not by colour, so another restriction on the same colour stays in force. An
// unknown pointer changes nothing.
void Grid::UnregisterDropRestriction(const ColorDropRestriction* restriction) {
    auto found = std::find_if(dropRestrictions.begin(), dropRestrictions.end(),
                              [&](const ColorDropRestrictionPtr& r) { return r.get() == restriction; });
    if (found == dropRestrictions.end()) return;
    dropRestrictions.erase(found);
    _warnedNoValidColors = false;
}

// Gives the early levels fewer colours: level 3 drops neither Dkblue nor Red, level 7 only lacks
// Dkblue, and level 11 has no restriction from here. Event levels get none, but the board is dealt
// again in either case.
void Grid::SetupRestrictions() {
    LevelManager* levels = OptionalManager<LevelManager>();
    const LevelData* level = levels ? levels->levelData : nullptr;
    if (level && !level->isEvent) {
        int levelNum = level->GetInUseLevelNum();
        auto forbid = [this](ColorEnum color) {
            auto restriction = std::make_shared<ColorDropRestriction>();
            restriction->Init(nullptr, color, -1);
            RegisterDropRestriction(std::move(restriction));
        };
        if (levelNum <= 10) forbid(ColorEnum::Dkblue);
        if (levelNum <= 5) forbid(ColorEnum::Red);
    }
    // The colours drawn while the board was built knew nothing of the restrictions.
    DealAllSquares(false);
}

// Resets the drop restrictions at once and queues one step per bomb, followed by a refill. Without
// an invoker the steps go on a new root.
void Grid::Reset(const PendingActionPtr& invoker) {
    PendingActionPtr steps = invoker ? invoker : AnimationManager::GetNewRootAction();
    // The loop runs over a copy, so a restriction that unregisters itself while resetting cannot
    // disturb it; the copy also keeps the restriction alive until its call returns.
    std::vector<ColorDropRestrictionPtr> restrictions = dropRestrictions;
    for (const ColorDropRestrictionPtr& restriction : restrictions) restriction->Reset();

    for (auto& handle : gridSquares) {
        GridSquare* square = handle.Get();
        if (!square || square->state.color != ColorEnum::Bomb) continue;
        // The step holds a handle instead of a pointer, because the square may be destroyed before
        // the step runs.
        steps->AddAction([bomb = handle](PendingActionPtr node) {
            if (GridSquare* square = bomb.Get()) square->Reset(node);
        });
    }
    // Runs after the bombs' steps, so an exploded bomb's square is refilled at once.
    steps->AddAction([board = engine::Handle<Grid>(this)](PendingActionPtr) {
        if (Grid* grid = board.Get()) grid->ClearAndRefill(0);
    });
}

// Refills the place of each square that has a line or is marked replaceMe. Column by column the
// squares above move down and the removed square becomes the new symbol at the top. Rows and the
// position map are final when this returns; only the fall animations go on.
void Grid::ClearAndRefill(float delay) {
    // The falls play on a tree of their own, so they never hold up the caller's.
    PendingActionPtr falls = AnimationManager::GetNewRootAction();
    // Room for the falls of a link's squares and the columns above them, so the lists seldom grow.
    falls->childActions.reserve(4 * rows);
    std::vector<GridSquare*> newSquares;
    newSquares.reserve(8);

    // Creation order reversed, whatever the squares' positions are now. The position map is brought up to
    // date only after each removed square: while one is handled, the squares already moved are still
    // found at their old places and the removed one still counts as a free place. The first update is a
    // whole rebuild, which also catches positions changed since the last one; after it only the moved
    // squares' cells change.
    bool rebuilt = false;
    // Squares are placed on the scene's board, as GridSquare::RefreshPosition does. Its size is read once:
    // nothing here changes it.
    const Grid* sizedBoard = nullptr;
    engine::Vec2 boardSize;
    auto positionOf = [&](const Grid* board, const GridSquare& square) {
        if (!board) return square.state.CalculatePos();
        if (board != sizedBoard) {
            sizedBoard = board;
            boardSize = board->transform().size();
        }
        return square.state.CalculatePos(boardSize);
    };
    for (auto it = gridSquares.rbegin(); it != gridSquares.rend(); ++it) {
        GridSquare* removed = it->Get();
        // A marked square higher in the same column first falls like any other and is handled at
        // its new place when the loop reaches it.
        if (!removed || (!removed->line() && !removed->replaceMe)) continue;
        removed->SetLine(nullptr, true);
        refillMoves_.clear();
        // The squares above are looked up on the scene's board, as GridSquare::GetAbove does. Moving them
        // while walking up the column is safe: the map does not change until the column is done.
        const Grid* board = Grid::instance();
        for (int row = removed->state.row + 1; board && row < rows; ++row) {
            GridSquare* above = board->GetGridSquare(removed->state.col, row);
            if (!above || above->IsBlocker()) continue;
            // The old place is noted before the row changes, because ApplyMoves needs both and
            // reads the new one from the square.
            refillMoves_.push_back({above, above->state.col, above->state.row});
            // The map still shows the old places, so the fall ends at the next place without a
            // blocker. With row 1 removed and a blocker on row 3, the square on row 2 falls 1 to
            // row 1, the one on row 4 falls 2 to row 2, and the one on row 5 falls 1 to row 4.
            above->state.row -= SpacesToFall(*above);
            above->MoveToPosition(positionOf(board, *above), falls, true, delay);
        }
        // The new symbol enters one row above the top and falls to the highest free place.
        refillMoves_.push_back({removed, removed->state.col, removed->state.row});
        removed->state.row = rows;
        removed->MoveToPosition(positionOf(board, *removed), nullptr, false, 0);
        // SpacesToFall counts from the square's own row, so the row has to be the entry row first.
        // On six rows the symbol lands on 6 - 1 = 5, or on 6 - 2 = 4 when a blocker holds row 5.
        removed->state.row = rows - SpacesToFall(*removed);
        removed->MoveToPosition(positionOf(board, *removed), falls, true, delay);
        removed->ChangeToRandomColor();
        if (!rebuilt || !gridSquaresByKey.ApplyMoves(refillMoves_)) RefreshGridSquaresByKey();
        rebuilt = true;
        newSquares.push_back(removed);
    }

    // The handicap waits until every column has settled, so it works on final positions and can be
    // given all new squares together.
    ApplyHandicap(newSquares);
    if (darkness()) RedrawAllSquares();
}

// Helps a player whose average bonus lies below the level's target by giving about half of the new
// squares a good colour.
void Grid::ApplyHandicap(const std::vector<GridSquare*>& newSquares) {
    if (newSquares.empty()) return;
    LevelManager* levels = OptionalManager<LevelManager>();
    UserDataManager* users = OptionalManager<UserDataManager>();
    const LevelData* level = levels ? levels->levelData : nullptr;
    if (!level || !users || !users->userData) return;
    float target = level->handicapTarget() - users->userData->averageBonus;
    // The help stops once this turn's bonus reaches twice the gap. With a target of 0.5 and an
    // average of 0.3 the gap is 0.2, so it works while the line bonus is below 1.4. The negated
    // comparison also ends the method on a NaN.
    if (target <= 0 || !(GetLineBonus() - 1 < 2 * target)) return;
    GameEngine* battle = GameEngine::instance();
    for (GridSquare* square : newSquares) {
        if (engine::Random::Value() >= 0.5f) continue;
        if (battle) ++battle->handicapChanges;
        square->ChangeToGoodColor(newSquares);
    }
}

// Counts the rows down to the nearest place below that holds no blocker; an empty place ends the
// count as well. From row 0 it returns 0.
int Grid::SpacesToFall(const GridSquare& square) const {
    int spaces = 0;
    for (int row = square.state.row - 1; row >= 0; --row) {
        ++spaces;
        GridSquare* below = GetGridSquare(square.state.col, row);
        if (!below || !below->IsBlocker()) break;
    }
    return spaces;
}

void Grid::OnEnemyDestroy(Enemy* enemy) {
    // Walks backwards because unregistering erases from the list being walked. The shared pointer
    // copied in the loop keeps the restriction alive through that call.
    for (size_t i = dropRestrictions.size(); i-- > 0;) {
        ColorDropRestrictionPtr restriction = dropRestrictions[i];
        StatusEffect* icon = restriction->statusEffect.Get();
        if (icon && icon->targetEnemy.Get() == enemy) UnregisterDropRestriction(restriction.get());
    }
    // The enemy is still on the live list while it tells the board it is going.
    UpdateDarkness(enemy);
}

std::vector<GridSquare*> Grid::SlimeSquares() const {
    std::vector<GridSquare*> slimes;
    for (auto& handle : gridSquares)
        if (GridSquare* square = handle.Get(); square && square->state.color == ColorEnum::Slime)
            slimes.push_back(square);
    return slimes;
}

// Sends one slime symbol to each of the first five heroes that has none yet. Without slime on the
// board no step is added, so the invoker has nothing to wait for.
void Grid::AnimateSlime(const PendingActionPtr& invoker) {
    std::vector<GridSquare*> slimes = SlimeSquares();
    if (slimes.empty()) return;
    HeroManager* team = OptionalManager<HeroManager>();
    GameEngine* battle = GameEngine::instance();
    FlyingIconManager* flying = FlyingIconManager::instance();
    if (!team || !battle || !flying) return;
    PendingActionPtr steps = invoker ? invoker : AnimationManager::GetNewRootAction();

    const size_t heroCount = std::min<size_t>(team->heroes.size(), 5);
    for (size_t i = 0; i < heroCount; ++i) {
        Hero* hero = team->heroes[i].Get();
        if (!hero || hero->slime) continue;
        engine::Object* symbol = engine::Instantiate(battle->colorSquarePrefab);
        symbol->transform.SetSize(CalculateGridSquareSize());
        ColorSquare* visual = symbol->GetComponent<ColorSquare>();
        if (!visual) visual = symbol->AddComponent<ColorSquare>();
        visual->SetColor(ColorEnum::Slime);
        engine::Surface* surface = symbol->GetComponent<engine::Surface>();
        if (!surface) surface = symbol->AddComponent<engine::Surface>();
        surface->SetOverrideSorting(true);
        surface->SetSortingLayerName("Flying");
        surface->SetSortingOrder(3);

        // Slime squares are shared out in turn: with two of them, five heroes get their symbols
        // from squares 0, 1, 0, 1 and 0.
        engine::Vec3 start = slimes[i % slimes.size()]->transform().position();
        GameCharacter* character = hero->gameCharacter.Get();
        engine::Image* colorImage = character ? character->colorImage.Get() : nullptr;
        engine::Vec3 end = colorImage ? colorImage->transform().position() : hero->transform().position();
        flying->Fly(steps, symbol, start, end, 0, AnimationManager::FLYING_ICON_DURATION, {}, std::nullopt,
                    true);
        // The hero remembers its symbol at once, before it lands, so another call does not send a
        // second one.
        hero->slime = symbol;
    }
}

// ---- the hint

void Grid::FindHint() {
    // A cached hint is used again without checking the board, so code that changes the board has
    // to call ClearHint or RefindHint.
    if (_cachedHint.empty()) SearchHint();
    RefreshHintUI();
}

// Tries every square as a start in random order, so the same board does not always give the same
// hint. When no start works, it deals the whole board again and repeats, which means that asking
// for a hint can change the symbols.
bool Grid::SearchHint() {
    if (gridSquares.empty()) return false;
    for (int redeals = 0;; ++redeals) {
        std::vector<GridSquare*> shuffled;
        shuffled.reserve(gridSquares.size());
        for (auto& handle : gridSquares)
            if (GridSquare* square = handle.Get()) shuffled.push_back(square);
        GameEngine::Shuffle(shuffled);
        for (GridSquare* start : shuffled) {
            if (!start->CanLink()) continue;
            std::array<GridSquare*, 4> link{start};
            if (FindHintLinkFrom(link, 1) == 4) {
                _cachedHint.assign(link.begin(), link.end());
                return true;
            }
        }
        // The search follows one path from each start, so a board with links can still fail and be
        // dealt again. A board that keeps failing (a colour set that cannot link, a board too small for a
        // link) is dealt from every board colour for a while, then left without a hint.
        if (redeals == 2 * MAX_REDEALS) {
            // This limit ends the loop after 2 * MAX_REDEALS deals: the first half keeps to the
            // allowed colours, the second half ignores the restrictions.
            engine::Log::Warning("no link found after " + std::to_string(redeals) +
                                 " re-deals; the board shows no hint");
            return false;
        }
        engine::Log::Debug("Couldn't find a match - shuffling");
        if (redeals == MAX_REDEALS)
            engine::Log::Warning("no link found after " + std::to_string(redeals) +
                                 " re-deals; dealing from every board colour");
        DealAllSquares(redeals >= MAX_REDEALS);
    }
}

void Grid::DealAllSquares(bool fromEveryBoardColor) {
    const auto& everyColor = ColorSquare::gridSquareColors;
    for (auto& handle : gridSquares) {
        GridSquare* square = handle.Get();
        if (!square) continue;
        if (fromEveryBoardColor)
            square->ChangeColor(everyColor[engine::Random::Range(0, static_cast<int>(everyColor.size()))]);
        else
            square->ChangeToRandomColor();
    }
}

// Drops the cached hint and searches again. The old marks are hidden while the cache still names
// their squares, and the earlier visibility is restored before the search, so a hint that was
// showing reappears on the new link.
void Grid::RefindHint() {
    bool wasHidden = _hideHint;
    _hideHint = true;
    RefreshHintUI();
    _cachedHint.clear();
    _hideHint = wasHidden;
    FindHint();
}

void Grid::ShowHint() {
    _hideHint = false;
    RefreshHintUI();
}

// Keeps the cached link, so ShowHint can bring the same one back; ClearHint forgets it.
void Grid::HideHint() {
    _hideHint = true;
    RefreshHintUI();
}

void Grid::ClearHint() {
    _hideHint = true;
    RefreshHintUI();
    _cachedHint.clear();
}

namespace {

ColorSquare* VisualOf(const GridSquare* square) {
    return square ? square->visual() : nullptr;
}

// The symbol the player sees: the visual's, or the state's for a square without one.
ColorEnum DisplayedColor(const GridSquare* square) {
    const ColorSquare* visual = VisualOf(square);
    return visual ? visual->color() : square->state.color;
}

}  // namespace

// Marks only the two ends of the link, the first and the fourth square, and does so only when both
// visuals exist. The moving trail shows the squares between them.
void Grid::RefreshHintUI() {
    if (_cachedHint.size() == 4) {
        ColorSquare* first = VisualOf(_cachedHint[0].Get());
        ColorSquare* fourth = VisualOf(_cachedHint[3].Get());
        if (first && fourth) {
            if (_hideHint) {
                first->HideHint();
                fourth->HideHint();
            } else {
                first->ShowHint();
                fourth->ShowHint();
            }
        }
    }
    RefreshHintLine();
}

void Grid::StopHintLine() {
    if (hintLineSequence) {
        // Rewinding before the kill puts the carrier back to the start of its path instead of
        // leaving it halfway.
        hintLineSequence->Goto(0);
        hintLineSequence->Kill();
        hintLineSequence.reset();
    }
    if (engine::Object* carrier = hintLine.Get())
        if (auto* trail = carrier->GetComponentInChildren<engine::ParticleSystem>(true))
            trail->Stop(true, engine::StopBehavior::StopEmittingAndClear);
}

// Restarts the trail along the four squares of the hint. The old one is stopped in every case, so
// with a hidden hint, an incomplete one or a destroyed square no trail is left.
void Grid::RefreshHintLine() {
    std::array<GridSquare*, 4> hint{};
    bool complete = _cachedHint.size() == 4;
    for (size_t i = 0; complete && i < 4; ++i) complete = (hint[i] = _cachedHint[i].Get()) != nullptr;
    StopHintLine();
    engine::Object* carrier = hintLine.Get();
    if (!complete || _hideHint || !carrier) return;

    auto cellOf = [this](const GridSquare* square) { return LocalToGlobal(square->state.CalculatePos()); };
    engine::Transform& place = carrier->transform;
    place.SetPosition(cellOf(hint[0]));
    engine::SequencePtr trailMove = engine::Tweens::NewSequence();
    // One run takes 0.25 + 3 * 1/3 + 0.25 = 1.5 seconds. The particles get 1.75 seconds below, so
    // the first of them outlast the run and the whole path stays visible.
    trailMove->AppendInterval(0.25f);
    for (size_t i = 1; i < 4; ++i)
        trailMove->Append(
            engine::Tweens::Move(place, cellOf(hint[i]), 1.0f / 3)->SetEase(engine::Ease::Linear));
    trailMove->AppendInterval(0.25f);
    trailMove->SetLoops(-1, engine::LoopType::Restart);

    engine::Handle<engine::ParticleSystem> trail(
        carrier->GetComponentInChildren<engine::ParticleSystem>(true));
    // Each run of the trail starts with fresh particles from the first square.
    std::weak_ptr<engine::Tween> run = trailMove;
    // The callback belongs to the sequence, so it holds the sequence weakly; a strong pointer
    // would make the sequence keep itself alive. Particles are cleared before the jump to the
    // start, so no trail is drawn back across the board.
    trailMove->OnStepComplete([trail, run] {
        if (engine::ParticleSystem* particles = trail.Get())
            particles->Stop(true, engine::StopBehavior::StopEmittingAndClear);
        if (engine::TweenPtr sequence = run.lock()) {
            sequence->Pause();
            sequence->Goto(0, true);
        }
        if (engine::ParticleSystem* particles = trail.Get()) particles->Play();
    });
    if (engine::ParticleSystem* particles = trail.Get()) {
        particles->main.duration = 1.75f;
        particles->main.startLifetime = engine::MinMaxCurve(1.75f);
        particles->Play();
    }
    hintLineSequence = trailMove;
}

// Takes the mark off every square without using the cache, and leaves _hideHint and the trail as
// they are.
void Grid::ManualHideAllHints() {
    for (auto& handle : gridSquares)
        if (ColorSquare* visual = VisualOf(handle.Get())) visual->HideHint();
}

// Accepts one to three starting squares and returns either a complete link of four or an empty
// list.
std::vector<GridSquare*> Grid::FindHintLinkFrom(const std::vector<GridSquare*>& squaresSoFar) const {
    if (squaresSoFar.empty() || squaresSoFar.size() > 3) return {};
    std::array<GridSquare*, 4> link{};
    std::copy(squaresSoFar.begin(), squaresSoFar.end(), link.begin());
    size_t length = FindHintLinkFrom(link, squaresSoFar.size());
    return length == 4 ? std::vector<GridSquare*>(link.begin(), link.end()) : std::vector<GridSquare*>{};
}

// Extends link in place and returns 4 on success or 0 on failure; length must be 1 to 3 on entry.
// Only the fourth square has to show the first one's colour, the two between may have any. From
// the corner (0,0) of a board without blockers the path goes right to (1,0) and (2,0), then (3,0)
// and (2,1) are tried as the end. After a 0 the added entries mean nothing.
size_t Grid::FindHintLinkFrom(std::array<GridSquare*, 4>& link, size_t length) const {
    while (length > 0) {
        const GridSquare& last = *link[length - 1];
        bool longer = false;
        for (const Offset& o : ADJACENT) {
            GridSquare* neighbour = GetGridSquare(last.state.col + o.dc, last.state.row + o.dr);
            if (!neighbour || neighbour->IsBlocker() ||
                std::find(link.begin(), link.begin() + length, neighbour) != link.begin() + length)
                continue;
            if (length < 3) {
                // Only the first usable neighbour is followed, whatever it leads to.
                link[length++] = neighbour;
                longer = true;
                break;
            }
            // Compares the displayed colours, not the stored ones, so the hint agrees with what
            // the player sees.
            if (DisplayedColor(neighbour) == DisplayedColor(link[0])) {
                link[length++] = neighbour;
                return length;
            }
        }
        if (!longer) return 0;
    }
    return 0;
}

// ---- turn upkeep

float Grid::GetLineBonus() const {
    int twos = 0, threes = 0, fours = 0;
    for (const LinePtr& line : lines) {
        switch (line->GetMatches()) {
            case 2:
                ++twos;
                break;
            case 3:
                ++threes;
                break;
            case 4:
                ++fours;
                break;
            default:
                break;
        }
    }
    return baseLineBonus + 0.01f * twos + 0.05f * threes + 0.25f * fours;
}

std::string Grid::LineBonusToText(float lineBonus) {
    return BonusPercentText(lineBonus);
}

// Takes the turn's lines off the board and puts the base bonus back to 1. The loop runs over a
// copy, so a line may leave the list while it is being removed.
void Grid::OnEndTurn() {
    std::vector<LinePtr> turnLines = lines;
    for (const LinePtr& line : turnLines) line->RemoveFromGrid();
    baseLineBonus = 1;
}

void Grid::CacheDarkness() {
    UpdateDarkness(nullptr);
}

// Works out again whether a live enemy darkens the board, not counting the one that is leaving;
// null leaves out no enemy. Without a level manager the board is not dark. The squares are redrawn
// even when the result is the same.
void Grid::UpdateDarkness(const Enemy* leaving) {
    LevelManager* levels = OptionalManager<LevelManager>();
    _cachedDarkness = false;
    if (levels)
        for (const engine::Handle<Enemy>& handle : levels->GetLiveEnemies())
            if (Enemy* enemy = handle.Get(); enemy && enemy != leaving && enemy->darkness)
                _cachedDarkness = true;
    RedrawAllSquares();
}

void Grid::RedrawAllSquares() {
    for (auto it = gridSquares.rbegin(); it != gridSquares.rend(); ++it)
        if (ColorSquare* visual = VisualOf(it->Get())) visual->RefreshUI(true);
}
