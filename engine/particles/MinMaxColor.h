// A particle's start colour: one colour, or random between two.
#pragma once

#include "engine/core/Math.h"
#include "engine/particles/MinMax.h"

namespace engine {

class MinMaxColor : public MinMax<Color> {
public:
    using MinMax<Color>::MinMax;
    MinMaxColor() : MinMax<Color>(Color::White()) {}

    // random: the particle's own 0..1 pick between the two colours.
    Color Evaluate(float random) const;
};

}  // namespace engine
