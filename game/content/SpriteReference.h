// One registry entry: a key and its sizes; lookups use the first size.
#pragma once

#include <string>
#include <vector>

#include "game/content/SpriteReferenceSize.h"

class SpriteReference {
public:
    // Compared exactly and case-sensitively.
    std::string key;
    std::vector<SpriteReferenceSize> sizes;
};
