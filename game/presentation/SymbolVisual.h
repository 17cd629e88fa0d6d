// What a flight and a help-guide square read of a board symbol's visual without knowing the board: its
// colour, its symbol image and the number badge over it. The board's ColorSquare implements it.
#pragma once

#include "game/battle/board/ColorEnum.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class SymbolVisual {
public:
    virtual ~SymbolVisual() = default;

    // The symbol shown.
    virtual ColorEnum SymbolColor() const = 0;
    // The symbol's image, or none.
    virtual engine::Image* SymbolImage() const = 0;
    // The badge behind the number, or none.
    virtual engine::Image* NumberBackground() const = 0;
    // The number on the badge, or none.
    virtual engine::Text* NumberText() const = 0;
    // The images and text it draws with, made by whoever builds the object.
    virtual void SetParts(engine::Image* symbol, engine::Image* lit, engine::Image* badge,
                          engine::Text* number) = 0;
};
