// One value an ability class reads, as the content editor lists it.
#pragma once

#include <string>

class AbilityDataFieldListElement {
public:
    // "int", "float", "color" or "string".
    std::string type;
    std::string fieldName;
    // The name the value had before a rename; empty when none.
    std::string oldFieldName;
};
