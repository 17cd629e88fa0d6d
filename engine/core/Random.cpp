#include "engine/core/Random.h"

namespace engine {

std::mt19937_64& Random::Generator() {
    static std::mt19937_64 generator(0x6E616E6F6C696E6BULL);
    return generator;
}

void Random::Seed(uint64_t seed) { Generator().seed(seed); }

float Random::Value() {
    // 24 random bits give every float in [0, 1] with an even step, 1 included.
    uint64_t bits = Generator()() >> 40;
    return static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    // Rejection keeps the distribution even for spans that do not divide 2^64. The limit lies within a
    // span of the top, so only a draw that close to it needs the limit worked out.
    uint64_t r;
    do r = Generator()();
    while (r > UINT64_MAX - span && r >= UINT64_MAX - UINT64_MAX % span);
    return static_cast<int>(min + static_cast<int64_t>(r % span));
}

}  // namespace engine
