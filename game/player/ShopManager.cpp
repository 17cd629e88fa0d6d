#include "game/player/ShopManager.h"

#include <cstddef>

#include "engine/core/Random.h"

namespace {

// Entry j of results with the weight of chance j; the last entry when rounding leaves none chosen.
template <class Result, size_t N>
Result WeightedDraw(const std::array<float, N>& chances, const std::array<Result, N>& results) {
    float total = 0;
    for (float chance : chances) total += chance;
    float r = engine::Random::Range(0.0f, total);
    for (size_t j = 0; j < N; ++j) {
        if (r < chances[j]) return results[j];
        r -= chances[j];
    }
    return results[N - 1];
}

}  // namespace

float ShopManager::lootForRepairMultiplier() {
    return WeightedDraw(lootForRepairChances, lootForRepairBonus);
}

int ShopManager::medicineForRepair() {
    return WeightedDraw(medicineForRepairChances, medicineForRepairAmounts);
}
