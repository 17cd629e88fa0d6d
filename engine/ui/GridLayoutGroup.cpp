/*
 * Measures a grid of equal cells and then places the children in it, deriving columns and rows
 * from the same constraint in both passes. A flexible grid reads the rectangle's current width to
 * work out its height, so widths must be settled before heights are measured. SetLayout does all
 * its placing in the call for axis 1.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

namespace {
// Rounds up for a of zero or more: 7 children in lines of 3 give (7 + 2) / 3 = 3 lines. A divisor
// of zero or less gives back a instead of dividing.
int CeilDiv(int a, int b) {
    return b <= 0 ? a : (a + b - 1) / b;
}
// How many cells fit along a length.
int CellsFitting(float length, float padding, float cell, float spacing) {
    float step = cell + spacing;
    if (step <= 0) return 1;
    // n cells need only n - 1 gaps, so one spacing is added before dividing: 320 wide without
    // padding, cells of 100 and spacing 10 give 330 / 110 = 3. The small extra keeps rounding
    // error from dropping a cell that fits exactly.
    return std::max(1, static_cast<int>(std::floor((length - padding + spacing + 0.001f) / step)));
}
}  // namespace

void GridLayoutGroup::CalculateLayoutInput(int axis) {
    int n = static_cast<int>(rectChildren().size());
    int count = std::max(1, constraintCount);
    if (axis == 0) {
        int minColumns = 1, preferredColumns = 1;
        if (constraint == Constraint::FixedColumnCount) {
            minColumns = preferredColumns = count;
        } else if (constraint == Constraint::FixedRowCount) {
            minColumns = preferredColumns = CeilDiv(n, count);
        } else {
            // Aims at a square: 10 children prefer ceil(3.16) = 4 columns, while the minimum stays
            // at one.
            preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
        }
        float step = cellSize.x + spacing.x;
        SetLayoutInput(padding.horizontal() + step * minColumns - spacing.x,
                       padding.horizontal() + step * preferredColumns - spacing.x, -1, 0);
        return;
    }
    int rows;
    if (constraint == Constraint::FixedColumnCount)
        rows = CeilDiv(n, count);
    else if (constraint == Constraint::FixedRowCount)
        rows = count;
    else
        rows = CeilDiv(n, CellsFitting(transform().size().x, padding.horizontal(), cellSize.x, spacing.x));
    float height = padding.vertical() + (cellSize.y + spacing.y) * rows - spacing.y;
    SetLayoutInput(height, height, -1, 1);
}

void GridLayoutGroup::SetLayout(int axis) {
    // Both axes are placed once the widths are known.
    if (axis == 0) return;
    const auto& children = rectChildren();
    int n = static_cast<int>(children.size());
    if (n == 0) return;
    Vec2 size = transform().size();
    int columns, rows;
    if (constraint == Constraint::FixedColumnCount) {
        columns = std::max(1, constraintCount);
        rows = CeilDiv(n, columns);
    } else if (constraint == Constraint::FixedRowCount) {
        rows = std::max(1, constraintCount);
        columns = CeilDiv(n, rows);
    } else {
        columns = CellsFitting(size.x, padding.horizontal(), cellSize.x, spacing.x);
        rows = CellsFitting(size.y, padding.vertical(), cellSize.y, spacing.y);
    }
    int perLine;
    int usedColumns, usedRows;
    if (startAxis == Axis::Horizontal) {
        perLine = columns;
        // Shrinks the block to the cells really occupied, so alignment centres those: 2 children
        // in 5 columns use 2.
        usedColumns = std::clamp(columns, 1, n);
        usedRows = std::clamp(rows, 1, CeilDiv(n, perLine));
    } else {
        perLine = rows;
        usedRows = std::clamp(rows, 1, n);
        usedColumns = std::clamp(columns, 1, CeilDiv(n, perLine));
    }
    Vec2 required{usedColumns * cellSize.x + (usedColumns - 1) * spacing.x,
                  usedRows * cellSize.y + (usedRows - 1) * spacing.y};
    Vec2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    int corner = static_cast<int>(startCorner);
    for (int i = 0; i < n; ++i) {
        int x = startAxis == Axis::Horizontal ? i % perLine : i / perLine;
        int y = startAxis == Axis::Horizontal ? i / perLine : i % perLine;
        // The corner's low bit means right and the next one bottom, so LowerRight (3) mirrors both
        // ways. Mirroring stays inside the used block.
        if (corner % 2 == 1) x = usedColumns - 1 - x;
        if (corner / 2 == 1) y = usedRows - 1 - y;
        SetChildAlongAxis(*children[i].transform, 0, start.x + (cellSize.x + spacing.x) * x, cellSize.x);
        SetChildAlongAxis(*children[i].transform, 1, start.y + (cellSize.y + spacing.y) * y, cellSize.y);
    }
}

}  // namespace engine
