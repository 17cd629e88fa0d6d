// A registry list that serves each key with the library's sprite of the same name, at one width.
#pragma once

#include <string>
#include <vector>

#include "game/content/SpriteReferenceData.h"

inline SpriteReferenceData NamedSpriteList(const std::string& name, const std::vector<std::string>& keys) {
    SpriteReferenceData list;
    list.name = name;
    for (const std::string& key : keys) {
        SpriteReference reference;
        reference.key = key;
        SpriteReferenceSize size;
        size.width = 64;
        size.spriteName = key;
        reference.sizes.push_back(size);
        list.spriteReferences.push_back(reference);
    }
    return list;
}
