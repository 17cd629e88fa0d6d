// The one seedable source of randomness: all game code draws from it, so tests and simulators can seed it.
// Effects (particles) draw from a stream of their own, seeded with it: how many particles an effect shows,
// or whether it shows at all, never changes a board, a wave or any other draw of the game.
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

    // The effects' own stream: uniform in [0, 1], uniform in [min, max), and the generator.
    static float EffectValue();
    static int EffectRange(int min, int max);
    static std::mt19937_64& EffectsGenerator();
};

}  // namespace engine
