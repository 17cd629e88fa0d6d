/*
 * Recolours whole rows or columns of the board. Execute picks every line first, reading the
 * squares' present colours, and queues one step per line; each step then adds a change for each
 * square that still needs one. Squares are held by handle throughout, because they are looked at
 * again when the animations run.
 */
#include "game/abilities/LineOfColorAbility.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/abilities/AbilityData.h"
#include "game/abilities/AbilityUser.h"
#include "game/abilities/ChangeColorsAbility.h"
#include "game/battle/board/GameEngine.h"
#include "game/battle/board/Grid.h"
#include "game/battle/board/GridSquare.h"
#include "game/sequencing/OptionalManager.h"

void LineOfColorAbility::Execute(const PendingActionPtr& invoker) {
    Grid* grid = OptionalManager<Grid>();
    AbilityUser* user = owner.Get();
    if (!grid || !user || !data) return;
    // A count of 0 or less still gives one line.
    const int lines = std::max(1, data->IntField("count"));
    const ColorEnum color = data->ColorField("color");
    const engine::Vec2 size = grid->CalculateGridSquareSize();
    const engine::Vec3 from = user->transform().position();

    for (int line = 0; line < lines; ++line) {
        // The shuffle works on a copy, so the grid keeps its own order of squares. The first
        // square of another colour in the shuffled list is then a fair random pick among all such
        // squares.
        std::vector<engine::Handle<GridSquare>> order = grid->gridSquares;
        GameEngine::Shuffle(order);
        auto pivot = std::find_if(order.begin(), order.end(), [color](const engine::Handle<GridSquare>& h) {
            return h.Get() && h->state.color != color;
        });
        // The pivot is known to be alive below, since the search skips empty handles.
        if (pivot == order.end()) return;
        const int pivotCol = (*pivot)->state.col, pivotRow = (*pivot)->state.row;

        // The level's own board size, so a 4 by 4 or 6 by 4 board has its whole line and no more.
        std::vector<engine::Handle<GridSquare>> squares;
        // With the pivot at column 2, row 1 of a board 6 columns by 4 rows, the first branch takes
        // the 6 squares of row 1 and the second the 4 squares of column 2.
        if (engine::Random::Value() < 0.5f) {
            for (int col = 0; col < Grid::cols; ++col)
                squares.emplace_back(grid->GetGridSquare(col, pivotRow));
        } else {
            for (int row = 0; row < Grid::rows; ++row)
                squares.emplace_back(grid->GetGridSquare(pivotCol, row));
        }
        invoker->AddAction(
            [squares, color, from, size](PendingActionPtr changes) {
                for (const auto& handle : squares) {
                    GridSquare* square = handle.Get();
                    // The colour is tested again here because an earlier line may have crossed
                    // this one: the shared square has already changed and gets no second flight.
                    if (!square || square->state.color == color) continue;
                    changes->AddAction([handle, color, from, size](PendingActionPtr change) {
                        if (GridSquare* dest = handle.Get())
                            ChangeColorsAbility::FlyAndChange(change, color, from, dest, size);
                    });
                }
            },
            true);
    }
    // Queued behind all the lines, so the refresh comes after their steps and not between them.
    ChangeColorsAbility::AppendHintRefresh(invoker);
}

void LineOfColorAbility::SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const {
    fields.push_back({"color", "color", ""});
    fields.push_back({"int", "count", ""});
}
