#include "game/battle/board/Grid.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "game/battle/board/ColorSquare.h"
#include "game/battle/board/GameEngine.h"
#include "game/battle/board/GridSquare.h"
#include "game/battle/board/Line.h"
#include "game/presentation/RaycastMask.h"

void Grid::PreStartGame() {
    rows = rowSpaces;
    cols = colSpaces;
    rowOffset = 0;
    hidden = true;
}

void Grid::StartGame() {
    _cachedDarkness = false;
    hasBlockers = false;

    _hideHint = true;
    RefreshHintUI();
    _cachedHint.clear();

    OnEndTurn();

    for (auto it = gridSquares.rbegin(); it != gridSquares.rend(); ++it)
        if (GridSquare* square = it->Get()) engine::Object::Destroy(square->gameObject());
    lines.clear();
    gridSquares.clear();
    baseLineBonus = 1;

    GameEngine* battle = GameEngine::instance();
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
            if (battle && battle->hideGridAtStart) object->SetActive(false);
        }
    }
    RefreshGridSquaresByKey();
}

void Grid::OnShow() {
    if (!hidden) return;
    for (auto& handle : gridSquares)
        if (GridSquare* square = handle.Get()) square->OnGridShow();
    hidden = false;
}

void Grid::OnHide() {
    if (hidden) return;
    for (auto& handle : gridSquares)
        if (GridSquare* square = handle.Get()) square->OnGridHide();
    hidden = true;
}

GridSquare* Grid::GetGridSquare(int col, int row) const {
    auto found = gridSquaresByKey.find(GridSquare::GetKey(col, row));
    return found == gridSquaresByKey.end() ? nullptr : found->second.Get();
}

namespace {

struct Offset {
    int dc, dr;
};

// Orthogonal neighbours: left, right, below, above; then the diagonals.
constexpr Offset ADJACENT[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
constexpr Offset DIAGONAL[] = {{-1, -1}, {1, 1}, {1, -1}, {-1, 1}};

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

std::vector<GridSquare*> Grid::GetAdjacentIncludingDiagonal(const GridSquare& square) const {
    std::vector<GridSquare*> found;
    CollectAt(*this, square, ADJACENT, found);
    CollectAt(*this, square, DIAGONAL, found);
    return found;
}

std::vector<GridSquare*> Grid::GetAbove(const GridSquare& square) const {
    std::vector<GridSquare*> found;
    for (int row = square.state.row + 1; row < rows; ++row)
        if (GridSquare* above = GetGridSquare(square.state.col, row)) found.push_back(above);
    return found;
}

void Grid::RefreshGridSquaresByKey() {
    std::map<std::string, engine::Handle<GridSquare>> byKey;
    for (auto& handle : gridSquares) {
        GridSquare* square = handle.Get();
        if (!square) continue;
        // Positions are kept unique by the refill and the free moves; a clash would hide a square.
        if (!byKey.emplace(square->key(), handle).second)
            engine::Log::Error("two board squares stand on " + square->key());
    }
    gridSquaresByKey = std::move(byKey);
}

engine::Vec2 Grid::CalculateGridSquareSize() const {
    engine::Vec2 board = transform().size();
    return {board.x / colSpaces, board.y / rowSpaces};
}

engine::Vec3 Grid::LocalToGlobal(engine::Vec3 position) const {
    return transform().TransformPoint(position);
}

float Grid::FindHighestPos(float localOffset) const {
    float highest = -9999;
    for (auto& handle : gridSquares) {
        GridSquare* square = handle.Get();
        if (square && square->gameObject()->activeSelf())
            highest = std::max(highest, square->state.CalculatePos().y);
    }
    return LocalToGlobal({0, highest + localOffset, 0}).y;
}

float Grid::FindLowestPos(float localOffset, bool orHighestIfTooLow) const {
    float lowest = 9999;
    for (auto& handle : gridSquares) {
        GridSquare* square = handle.Get();
        if (!square || !square->gameObject()->activeSelf()) continue;
        float y = square->state.CalculatePos().y;
        if (y < lowest) {
            lowest = y;
            if (orHighestIfTooLow && square->state.row == 0) return FindHighestPos(-localOffset);
        }
    }
    return LocalToGlobal({0, lowest + localOffset, 0}).y;
}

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

void Grid::CacheHasBlockers() {
    hasBlockers =
        std::any_of(gridSquares.begin(), gridSquares.end(), [](const engine::Handle<GridSquare>& handle) {
            return handle && handle->state.color == ColorEnum::Blocker;
        });
}

void Grid::OnEndTurn() {
    std::vector<LinePtr> turnLines = lines;
    for (const LinePtr& line : turnLines) line->RemoveFromGrid();
    baseLineBonus = 1;
}

void Grid::RefreshHintUI() {}

std::vector<ColorEnum> Grid::GetValidColors() const {
    GameEngine* battle = GameEngine::instance();
    std::vector<ColorEnum> colors;
    for (ColorEnum color : ColorSquare::gridSquareColors)
        if (!(color == ColorEnum::Heart && battle && battle->hideRepairs)) colors.push_back(color);
    return colors;
}
