// Sprites by resource name (such as "Images/Zaziveze/1_CC_sentinel_ltblue"): the art code adds what it
// draws, the game finds pictures by name. One library per engine.
#pragma once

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
    void Add(const std::string& name, SpritePtr sprite) { sprites_[name] = std::move(sprite); }
    // The sprite of that name, or none.
    SpritePtr Find(const std::string& name) const {
        auto it = sprites_.find(name);
        return it == sprites_.end() ? nullptr : it->second;
    }
    bool Has(const std::string& name) const { return sprites_.count(name) != 0; }

private:
    std::unordered_map<std::string, SpritePtr> sprites_;
};

}  // namespace engine
