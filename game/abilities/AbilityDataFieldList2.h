// The values one ability class reads, for the content editor.
#pragma once

#include <string>
#include <vector>

#include "game/abilities/AbilityDataFieldListElement.h"

class AbilityDataFieldList2 {
public:
    // The ability class's name; empty in the entry that stands for none.
    std::string className;
    std::vector<AbilityDataFieldListElement> fields;
};
