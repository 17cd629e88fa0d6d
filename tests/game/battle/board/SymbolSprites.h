// A registry list holding a plain sprite, named after its key, for every board symbol and its lit
// picture; for scenes that draw squares without the authored sprites.
#pragma once

#include <memory>
#include <string>

#include "game/content/SpriteReferenceData.h"

inline SpriteReferenceData SymbolSprites() {
    SpriteReferenceData symbols;
    symbols.name = "Symbols";
    for (const char* key : {"ltblue", "green", "dkblue", "red", "purple", "heart", "empty", "bomb", "slime",
                            "blocker", "poison"})
        for (std::string name : {std::string(key), std::string(key) + "Lit"}) {
            SpriteReference reference;
            reference.key = name;
            reference.sizes.emplace_back(0, std::make_shared<engine::Sprite>(name, engine::Vec2{64, 64}));
            symbols.spriteReferences.push_back(reference);
        }
    return symbols;
}
