// Shared by the tween library's sources: how close two sums of frame deltas count as the same moment.
#pragma once

namespace engine {

// Sums of 1/60 s frames miss round figures by a hair; a loop or delay that ends within this is over.
constexpr double kTweenTimeEpsilon = 1e-6;

}  // namespace engine
