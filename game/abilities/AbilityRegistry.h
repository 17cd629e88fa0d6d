// The closed table of ability classes by their plain class names, as records name them: each entry's
// factory and the lists of a bot it may sit in. One explicit table, so that no class depends on being
// linked in to be found.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "game/abilities/AbilityDataFieldListElement.h"
#include "game/abilities/AbilityList.h"

class Ability;

class AbilityRegistry {
public:
    using Factory = std::shared_ptr<Ability> (*)();

    struct Entry {
        const char* className;
        // Makes a new instance of the class.
        Factory create;
        // AbilityList flags.
        uint8_t lists;

        bool Allows(AbilityList list) const { return (lists & static_cast<uint8_t>(list)) != 0; }
        // The class's authoring schema: the values it reads from its record.
        std::vector<AbilityDataFieldListElement> DataFields() const;
    };

    // The entry of that class name (exact, case-sensitive), or none.
    static const Entry* Find(std::string_view className);
    static std::span<const Entry> Entries();
    // "active", "passive" or "enemy".
    static const char* ListName(AbilityList list);
};
