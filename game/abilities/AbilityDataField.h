// One named value of an ability record; `type` says which value member the author filled.
#pragma once

#include <cstdint>
#include <string>

#include "game/battle/board/ColorEnum.h"

class AbilityDataField {
public:
    std::string name;
    // "int", "float", "color" or "string".
    std::string type;
    float floatValue = 0;
    int32_t intValue = 0;
    ColorEnum colorValue = ColorEnum::None;
    std::string stringValue{};
};
