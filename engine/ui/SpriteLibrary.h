// Sprites by resource name (such as "Images/Zaziveze/1_CC_sentinel_ltblue"): the art code adds what it
// draws, the game finds pictures by name. One library per engine.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/ui/Sprite.h"

namespace engine {

class SpriteLibrary : public Service {
public:
    explicit SpriteLibrary(Engine&) {}

    // The current engine's library.
    static SpriteLibrary& Current() { return Engine::Current().GetService<SpriteLibrary>(); }

    // Adds or replaces the sprite of that name.
    void Add(const std::string& name, SpritePtr sprite) { sprites_[name] = {std::move(sprite), nullptr}; }
    // Adds or replaces a name whose sprite is made the first time it is looked up, so that pictures
    // nobody shows are never drawn. A maker that gives null leaves the name without a sprite.
    void AddLazy(const std::string& name, std::function<SpritePtr()> make) {
        sprites_[name] = {nullptr, std::move(make)};
    }
    // The sprite of that name, or none.
    SpritePtr Find(const std::string& name) const {
        auto it = sprites_.find(name);
        if (it == sprites_.end()) return nullptr;
        Entry& entry = it->second;
        if (entry.make) {
            // Moved out first, so it runs once even if it looks up names itself (entries of an
            // unordered map stay where they are when others are added).
            auto make = std::move(entry.make);
            entry.make = nullptr;
            entry.sprite = make();
        }
        return entry.sprite;
    }
    bool Has(const std::string& name) const { return sprites_.count(name) != 0; }

private:
    struct Entry {
        SpritePtr sprite;
        std::function<SpritePtr()> make;
    };
    // Lazy entries fill in on lookup.
    mutable std::unordered_map<std::string, Entry> sprites_;
};

}  // namespace engine
