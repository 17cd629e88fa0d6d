/*
 * Serves sprites by key from a dictionary built out of the authored lists on first need. Lookups
 * go through FindSprite, which fetches a sprite from the engine's library when it is first wanted
 * and keeps it in the entry; Lookup adds the logged error and the placeholder. Portraits missing
 * from the lists are added to the same dictionary on request. SetSize is separate and applies size
 * presets to transforms.
 */
#include "game/content/SpriteReferencesManager.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/content/GridSquareSize.h"
#include "game/content/TeamInBattle.h"
#include "game/player/LogError.h"
#include "game/sequencing/Hook.h"

namespace {

// Takes the entry by reference so the sprite found is kept there. A failed search stores nothing,
// so the next request searches again.
engine::SpritePtr ResolveFromLibrary(SpriteReferenceSize& size) {
    if (!size.sprite && !size.spriteName.empty())
        size.sprite = engine::SpriteLibrary::Current().Find(size.spriteName);
    return size.sprite;
}

}  // namespace

void SpriteReferencesManager::Start() {
    engine::Log::Debug("SpriteReferenceManager Start");
    LoadDictionaryIfNecessary();
}

void SpriteReferencesManager::LoadDictionaryIfNecessary() {
    if (spriteReferenceDictionary) return;
    // Shared by all registries and never reset, so a rebuild after the dictionary was dropped gets
    // a new stamp and sprites remembered under the old one can be recognised as outdated.
    static uint64_t loads = 0;
    _loadStamp = ++loads;
    spriteReferenceDictionary.emplace();
    for (const SpriteReferenceData& list : spriteReferenceDatas) list.Load(*spriteReferenceDictionary);
}

// The dictionary must already be loaded, since it is dereferenced unchecked. An existing entry
// under the key is kept.
void SpriteReferencesManager::AddReference(engine::SpritePtr sprite, const std::string& key) {
    SpriteReference reference;
    reference.key = key;
    reference.sizes.emplace_back(0, std::move(sprite));
    spriteReferenceDictionary->emplace(key, std::move(reference));
}

engine::SpritePtr SpriteReferencesManager::Placeholder() {
    if (!notFoundSprite && !notFoundSpriteName.empty())
        notFoundSprite = engine::SpriteLibrary::Current().Find(notFoundSpriteName);
    if (notFoundSprite) return notFoundSprite;
    // Built once and shared, so repeated misses return the same pointer.
    static const engine::SpritePtr plainSquare =
        std::make_shared<engine::Sprite>("notFoundSprite", engine::Vec2{64, 64});
    return plainSquare;
}

engine::SpritePtr SpriteReferencesManager::FindSprite(const std::string& key) {
    LoadDictionaryIfNecessary();
    auto it = spriteReferenceDictionary->find(key);
    // An entry without sizes counts as missing, which also protects the front() call below.
    if (it == spriteReferenceDictionary->end() || it->second.sizes.empty()) return nullptr;
    return ResolveFromLibrary(it->second.sizes.front());
}

engine::SpritePtr SpriteReferencesManager::Lookup(const std::string& key) {
    if (engine::SpritePtr sprite = FindSprite(key)) return sprite;
    LogError::Log("sprite reference " + key + " not found", false);
    return Placeholder();
}

engine::SpritePtr SpriteReferencesManager::GetSprite(const std::string& key) {
    SpriteReferencesManager* registry = instance();
    return registry ? registry->Lookup(key) : nullptr;
}

void SpriteReferencesManager::SetSprite(const std::string& key, engine::Image& image) {
    if (key == NONE_KEY) {
        image.SetSprite(nullptr);
        engine::Log::Debug("using sprite key None");
        return;
    }
    engine::SpritePtr sprite = GetSprite(key);
    // Compares pointers, so setting the picture already shown does not touch the image.
    if (sprite != image.sprite()) image.SetSprite(std::move(sprite));
}

bool SpriteReferencesManager::IsSafeResourceKey(const std::string& key) {
    return !key.empty() && key.find('/') == std::string::npos && key.find('\\') == std::string::npos &&
           key.find("..") == std::string::npos && key.find('\0') == std::string::npos;
}

engine::SpritePtr SpriteReferencesManager::GetCharacterSprite(const std::string& key) {
    SpriteReferencesManager* registry = instance();
    if (!registry) return nullptr;
    // Checked before the key is joined to the folder path: "a/b" and "a..b" both end here with the
    // placeholder.
    if (!IsSafeResourceKey(key)) {
        LogError::Log("sprite reference " + key + " not found", false);
        return registry->Placeholder();
    }
    // The count and AddReference below both need a loaded dictionary.
    registry->LoadDictionaryIfNecessary();
    // An authored entry wins over the portrait folder. If neither has the key, nothing is added
    // and Lookup logs the miss.
    if (!registry->spriteReferenceDictionary->count(key))
        if (engine::SpritePtr portrait = engine::SpriteLibrary::Current().Find(PORTRAIT_FOLDER + key))
            registry->AddReference(std::move(portrait), key);
    return registry->Lookup(key);
}

void SpriteReferencesManager::SetSize(engine::Transform& transform, SpriteSize size) {
    switch (size) {
        case SpriteSize::UI_DEFAULT:
            transform.SetSize({279, 279});
            break;
        case SpriteSize::UI_HALF:
            transform.SetSize({139, 139});
            break;
        case SpriteSize::NATIVE:
            // Here the image's own transform is changed, which may belong to a child of the given
            // object.
            if (engine::Image* image = transform.gameObject()->GetComponentInChildren<engine::Image>(true)) {
                image->transform().SetPivot({0.5f, 0.5f});
                image->transform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
                image->SetNativeSize();
            }
            break;
        case SpriteSize::GridSquare:
            // Without a grid the transform keeps its current size.
            if (GridSquareSize* grid = Hook<GridSquareSize>())
                transform.SetSize(grid->CalculateGridSquareSize());
            break;
        case SpriteSize::Hero: {
            TeamInBattle* team = Hook<TeamInBattle>();
            std::optional<engine::Vec2> hero = team ? team->FirstHeroSize() : std::nullopt;
            if (hero)
                transform.SetSize(*hero);
            else
                engine::Log::Warning("an image sized as a hero, with no hero in battle, keeps its size");
            break;
        }
    }
}
