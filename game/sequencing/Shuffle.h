// The game's one shuffle, drawn from the seedable random source so that a seeded run repeats.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/Random.h"

// Shuffles in place: each position from the first swaps with one drawn uniformly from itself to the last.
template <class T>
void Shuffle(std::vector<T>& list) {
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i) std::swap(list[i], list[engine::Random::Range(i, count)]);
}
