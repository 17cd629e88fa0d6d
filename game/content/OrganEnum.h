// The organ kinds; the kind selects an organ's look.
#pragma once

#include <cstdint>

enum class OrganEnum : int32_t {
    KIDNEY = 1,
    HEART = 2,
    BRAIN = 3,
    TOOTH = 4,
    EYEBALL = 5,
    LUNGS = 6,
};
