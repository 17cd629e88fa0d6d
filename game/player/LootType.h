// Kinds of loot. Stored as a 32-bit integer.
#pragma once

#include <cstdint>

#include "engine/io/NrbfRecord.h"

enum class LootType : int32_t {
    // Coins.
    DONUT = 0,
    // Crystals.
    MEDICINE = 1,
    // Spare parts of one species and colour.
    CARD = 2,
    // A bot.
    ANIMAL = 3,
};

// The kind's name as content files and log lines write it.
constexpr const char* LootTypeName(LootType type) {
    switch (type) {
        case LootType::DONUT:
            return "DONUT";
        case LootType::MEDICINE:
            return "MEDICINE";
        case LootType::CARD:
            return "CARD";
        case LootType::ANIMAL:
            return "ANIMAL";
    }
    return "UNKNOWN";
}

template <>
struct engine::NrbfRecord<LootType> {
    static constexpr std::string_view className = "LootType";
};
