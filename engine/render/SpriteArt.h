// The game's pictures by key, drawn by code the first time they are asked for and kept for the whole
// run: board symbols and their lit looks ("ltblue", "ltblueLit", ... "bomb", "poisonLit"), items,
// frames, stars, badges, buttons, map nodes, backgrounds, spare-part layers, and bot portraits found by
// character id. InstallInto puts them in an engine's sprite library, where the game finds them by name.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/Pixmap.h"
#include "engine/ui/Sprite.h"

namespace engine {

class SpriteLibrary;

class SpriteArt {
public:
    // Stored resources of bot portraits live under this path, followed by the character id.
    static constexpr const char* kPortraitPath = "Images/Zaziveze/";
    // The placeholder's own key.
    static constexpr const char* kPlaceholderKey = "notFound";

    // The sprite of a key, or null when nothing is drawn for it.
    static SpritePtr Find(const std::string& key);
    // The sprite of a key, or the placeholder when nothing is drawn for it.
    static SpritePtr Get(const std::string& key);
    // A magenta checkerboard with a question mark: plainly not a finished picture.
    static SpritePtr Placeholder();
    static bool Has(const std::string& key);
    // Every named key (portraits excepted: they are found by character id).
    static const std::vector<std::string>& Keys();

    // A bot portrait by character id, such as "1_CC_sentinel_ltblue": the species named before the
    // colour suffix, in that colour. Null when the id names no species or colour.
    static SpritePtr Portrait(const std::string& characterId);
    // A stored resource by path: a portrait under kPortraitPath + character id, else the sprite of the
    // key the path names, with or without folders ("Symbols/ltblue" is "ltblue"); null when none.
    static SpritePtr LoadResource(const std::string& path);

    // The key a resource name is kept under: the name itself for a portrait path or a key, the name
    // after the folders for a folder path; empty when nothing is drawn for it.
    static std::string KeyOf(const std::string& path);

    // Puts every named sprite in an engine's library under its key, the placeholder under
    // kPlaceholderKey, and each given resource name (portrait paths such as
    // "Images/Zaziveze/1_CC_sentinel_ltblue", folder paths such as "Symbols/ltblue") that resolves. Each
    // is drawn the first time the library is asked for it.
    static void InstallInto(SpriteLibrary& library, const std::vector<std::string>& resourceNames = {});
    // Draws what a screen is about to show (keys and resource names, as LoadResource takes them) on
    // several threads at once, so that its first frame does not wait for each picture in turn. What is
    // drawn already or unknown is skipped.
    static void Prepare(const std::vector<std::string>& paths);
    // Adds or replaces a sprite under a key.
    static void Add(const std::string& key, SpritePtr sprite);
    // Keeps the pixels in the texture store and makes a sprite of the whole picture. With `remake`, the
    // drawing that made the pixels, the store may let them go once a device has uploaded them.
    static SpritePtr FromPixmap(const std::string& name, Pixmap pixels,
                                float pixelsPerUnit = Sprite::kReferencePixelsPerUnit,
                                Vec2 pivot = {0.5f, 0.5f}, std::function<Pixmap()> remake = nullptr);
};

}  // namespace engine
