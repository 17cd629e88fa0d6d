#include "game/battle/board/ColorSquare.h"

#include "engine/core/Random.h"
#include "game/battle/board/Grid.h"

void ColorSquare::SetColor(ColorEnum value) {
    _color = value;
    RefreshUI(true);
}

void ColorSquare::RefreshUI(bool) {}

ColorEnum ColorSquare::GetRandomColor() {
    Grid* grid = Grid::instance();
    std::vector<ColorEnum> colors =
        grid ? grid->GetValidColors()
             : std::vector<ColorEnum>(gridSquareColors.begin(), gridSquareColors.end());
    if (colors.empty()) return ColorEnum::None;
    return colors[engine::Random::Range(0, static_cast<int>(colors.size()))];
}
