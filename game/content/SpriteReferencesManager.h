// The sprite registry: every picture that code chooses at run time is named by a string key. Bot
// portraits are found by character id the first time they are asked for. A key the registry cannot serve
// is a non-fatal error and shows the placeholder.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/content/SpriteReferenceData.h"
#include "game/content/SpriteSize.h"
#include "game/sequencing/Singleton.h"

class SpriteReferencesManager : public Singleton<SpriteReferencesManager> {
public:
    static constexpr const char* SINGLETON_NAME = "SpriteReferencesManager";
    // The key that means no picture.
    static constexpr const char* NONE_KEY = "None";
    // Where bot portraits are stored, below the resource root.
    static constexpr const char* PORTRAIT_FOLDER = "Images/Zaziveze/";

    // The authored registry lists, read in order.
    std::vector<SpriteReferenceData> spriteReferenceDatas;
    // The registry; none until the first load.
    std::optional<std::map<std::string, SpriteReference>> spriteReferenceDictionary;
    // The placeholder for a key that cannot be served, found in the sprite library by its authored name;
    // a plain square while the library has none.
    engine::SpritePtr notFoundSprite;
    std::string notFoundSpriteName;

    static engine::SpritePtr GetSprite(const std::string& key);
    // The sprite of key, or none where GetSprite would log and give the placeholder.
    engine::SpritePtr FindSprite(const std::string& key);
    // Tells apart the loads of every registry of the run; 0 while this one is not loaded. A sprite found
    // by key stays the key's sprite while the stamp is the same.
    uint64_t loadStamp() const { return spriteReferenceDictionary ? _loadStamp : 0; }
    // Puts the sprite of key on the image; "None" clears it.
    static void SetSprite(const std::string& key, engine::Image& image);
    // A bot's portrait, found under the portrait folder by character id on first use.
    static engine::SpritePtr GetCharacterSprite(const std::string& key);
    static void SetSize(engine::Transform& transform, SpriteSize size);

    // Whether a portrait key may name a resource: a key read from the save file must not reach outside
    // the portrait folder.
    static bool IsSafeResourceKey(const std::string& key);

protected:
    void Start() override;

private:
    void LoadDictionaryIfNecessary();
    void AddReference(engine::SpritePtr sprite, const std::string& key);
    engine::SpritePtr Lookup(const std::string& key);
    engine::SpritePtr Placeholder();

    uint64_t _loadStamp = 0;
};
