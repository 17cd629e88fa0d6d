// The one seedable source of randomness: all game code draws from it, so tests and simulators can seed it.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    static void Seed(uint64_t seed);
    // Uniform in [0, 1].
    static float Value();
    // Uniform in [min, max]; max included, as the game's float ranges expect.
    static float Range(float min, float max);
    // Uniform in [min, max); max excluded. Returns min when the range is empty.
    static int Range(int min, int max);
    // The generator itself, for std::shuffle and friends.
    static std::mt19937_64& Generator();
};

}  // namespace engine
