// The visual of one symbol, on every board square and on flying copies of symbols. Setting its colour sets
// the symbol and redraws it.
//
// For now it only keeps the symbol: its images, fades and hint pulse come with the square visuals.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "game/battle/board/ColorEnum.h"

class ColorSquare : public engine::Component {
public:
    // The six colours the board drops, in table order.
    static constexpr std::array<ColorEnum, 6> gridSquareColors = {ColorEnum::Ltblue, ColorEnum::Green,
                                                                  ColorEnum::Dkblue, ColorEnum::Red,
                                                                  ColorEnum::Purple, ColorEnum::Heart};

    ColorEnum color() const { return _color; }
    // Sets the symbol and redraws at once.
    void SetColor(ColorEnum value);
    // Chooses the look from the board state; immediately skips the fades.
    void RefreshUI(bool immediately);

    // A colour refills may produce now, drawn uniformly.
    static ColorEnum GetRandomColor();

private:
    ColorEnum _color = ColorEnum::None;
};
