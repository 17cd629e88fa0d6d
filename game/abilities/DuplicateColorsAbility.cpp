/*
 * Spreads one colour over the board in two stages. Execute first plans all pairs of source and
 * target from the board as it stands, then queues an action that starts one flight and colour
 * change per pair through ChangeColorsAbility. A hint refresh is appended after that action.
 * Planning before changing anything is what stops a newly coloured square from becoming a source.
 */
#include "game/abilities/DuplicateColorsAbility.h"

#include <algorithm>

#include "game/abilities/AbilityData.h"
#include "game/abilities/ChangeColorsAbility.h"
#include "game/battle/board/ColorEnumHelper.h"
#include "game/battle/board/GameEngine.h"
#include "game/battle/board/Grid.h"
#include "game/battle/board/GridSquare.h"
#include "game/sequencing/OptionalManager.h"

void DuplicateColorsAbility::Execute(const PendingActionPtr& invoker) {
    Grid* grid = OptionalManager<Grid>();
    if (!grid || !data) return;
    const ColorEnum color = data->ColorField("color");
    const int copies = data->IntField("copies");
    const engine::Vec2 size = grid->CalculateGridSquareSize();

    // Handles rather than pointers, because the pairs are used in a later action and a square may
    // be gone by then.
    struct Spread {
        engine::Handle<GridSquare> source, target;
    };
    std::vector<Spread> spreads;
    // Tells whether a square is already some pair's target, so that no square is changed twice.
    auto listed = [&](const GridSquare* square) {
        return std::any_of(spreads.begin(), spreads.end(),
                           [square](const Spread& spread) { return spread.target.Get() == square; });
    };
    // The loop walks a copy of the grid's list of squares.
    for (const auto& handle : std::vector<engine::Handle<GridSquare>>(grid->gridSquares)) {
        GridSquare* source = handle.Get();
        if (!source || source->state.color != color) continue;
        std::vector<GridSquare*> neighbours = source->GetAdjacent();
        GameEngine::Shuffle(neighbours);
        int taken = 0;
        for (GridSquare* neighbour : neighbours) {
            // The limit holds for each source, not for the whole board: with 2 copies, 3 sources
            // change up to 6 squares. Zero or a negative count never stops the loop.
            if (copies > 0 && taken >= copies) break;
            // Skipped neighbours do not count as taken. With 1 copy and neighbours in the order
            // same colour, already listed, free, the third one is used; a source with no free
            // neighbour spreads nowhere.
            if (neighbour->state.color == color || listed(neighbour)) continue;
            spreads.push_back({source, neighbour});
            ++taken;
        }
    }

    invoker->AddAction(
        [spreads, color, size](PendingActionPtr changes) {
            for (const Spread& spread : spreads)
                changes->AddAction([spread, color, size](PendingActionPtr change) {
                    GridSquare* source = spread.source.Get();
                    GridSquare* target = spread.target.Get();
                    // A pair that has lost either square is dropped, and the other pairs still
                    // run.
                    if (source && target)
                        ChangeColorsAbility::FlyAndChange(change, color, source->transform().position(),
                                                          target, size);
                });
        },
        true);
    ChangeColorsAbility::AppendHintRefresh(invoker);
}

void DuplicateColorsAbility::SetDescription() {
    if (!data) return;
    const int copies = data->IntField("copies");
    // Other counts have no word; the text then starts with the blank that follows it.
    const std::string verb = copies == 1 ? "Duplicate " : copies == 2 ? "Triplicate " : "";
    description =
        verb + " all " + ColorEnumHelper::ColorEnumToIconInText(data->ColorField("color")) + " tiles";
}

void DuplicateColorsAbility::SetDataFields2(std::vector<AbilityDataFieldListElement>& fields) const {
    fields.push_back({"int", "copies", ""});
    fields.push_back({"color", "color", ""});
}
