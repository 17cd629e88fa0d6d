// The economy values that belong to no record: fixed amounts and the weighted random bonuses.
#pragma once

#include <array>

#include "game/sequencing/Singleton.h"

class ShopManager : public Singleton<ShopManager> {
public:
    static constexpr const char* SINGLETON_NAME = "ShopManager";

    // No operation reads these three.
    static constexpr int medicineToStart = 300;
    static constexpr int medicineForSpeedup = 100;
    static constexpr int medicineForBuild = 400;
    // Crystals the economy simulator grants per player level-up.
    static constexpr int medicineForLevelUp = 100;
    // Weights and results of medicineForRepair.
    static constexpr std::array<float, 3> medicineForRepairChances = {0.05f, 0.4f, 0.55f};
    static constexpr std::array<int, 3> medicineForRepairAmounts = {10, 4, 2};
    // Weights and results of lootForRepairMultiplier.
    static constexpr std::array<float, 4> lootForRepairChances = {0.1f, 0.15f, 0.15f, 0.6f};
    static constexpr std::array<float, 4> lootForRepairBonus = {2.0f, 1.45f, 1.2f, 1.0f};
    // No operation reads it.
    static constexpr int freeGiftDonuts = 200;
    // Spare parts of the free gift.
    static constexpr int freeGiftCards = 100;

    // The random bonus on spare parts for a dropped bot that is not kept, drawn anew on each call.
    static float lootForRepairMultiplier();
    // A random crystal amount, drawn anew on each call; nothing reads it.
    static int medicineForRepair();
};
