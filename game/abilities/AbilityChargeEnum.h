// Recharge speeds of abilities; the stored values, not the names, pick the charge units.
#pragma once

#include <cstdint>

enum class AbilityChargeEnum : int32_t {
    C_6 = 5,
    C_8 = 10,
    C_10 = 15,
    C_12 = 20,
    C_16 = 25,
    C_20 = 30,
};
