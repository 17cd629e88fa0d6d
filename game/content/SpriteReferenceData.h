// One authored list of registry entries.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/content/SpriteReference.h"

class SpriteReferenceData {
public:
    // The list's name in the content, for messages.
    std::string name;
    std::vector<SpriteReference> spriteReferences;

    // Adds every entry to the registry in list order; a key already there is not replaced.
    void Load(std::map<std::string, SpriteReference>& registry) const {
        for (const SpriteReference& reference : spriteReferences) registry.emplace(reference.key, reference);
    }
};
