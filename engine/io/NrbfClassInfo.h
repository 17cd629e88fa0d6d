// What a class record describes once for every object of its class: name, library, members and types.
#pragma once

#include <string>
#include <vector>

#include "engine/io/NrbfType.h"

namespace engine {

struct NrbfClassInfo {
    // The class's full name, e.g. "UserHeroData" or "System.Collections.Generic.List`1[[...]]".
    std::string name;
    // The full name of the code library that holds the class; empty for a system class.
    std::string library;
    std::vector<std::string> memberNames;
    // One per member, in the same order.
    std::vector<NrbfType> memberTypes;

    bool isSystemClass() const { return library.empty(); }
    // The index of the member with that name, or -1.
    int MemberIndex(std::string_view memberName) const {
        for (size_t i = 0; i < memberNames.size(); ++i)
            if (memberNames[i] == memberName) return static_cast<int>(i);
        return -1;
    }
};

}  // namespace engine
