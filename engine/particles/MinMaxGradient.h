// A particle's colour over its life: one gradient, or random between two.
#pragma once

#include "engine/particles/Gradient.h"
#include "engine/particles/MinMax.h"

namespace engine {

class MinMaxGradient : public MinMax<Gradient> {
public:
    using MinMax<Gradient>::MinMax;
    MinMaxGradient() = default;

    // time: 0..1 of the particle's life; random: the particle's own 0..1 pick between the gradients.
    Color Evaluate(float time, float random) const;
};

}  // namespace engine
