// The pixels behind every sprite, kept in memory by id (the id a sprite carries as textureId). Render
// devices upload a texture the first time they draw it, so sprites exist without any device.
//
// A texture added with a way to draw it again may let its pixels go once a device holds its own copy
// (see Release): the picture is drawn again only if someone asks for the pixels later.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/Pixmap.h"

namespace engine {

class TextureStore {
public:
    static int Add(std::shared_ptr<const Pixmap> pixels, std::string name,
                   std::function<Pixmap()> remake = nullptr);
    // Null for an unknown id. Pixels that were let go are drawn again.
    static std::shared_ptr<const Pixmap> Get(int id);
    // Whether an id names a texture, without drawing pixels that were let go.
    static bool Exists(int id);
    static const std::string& NameOf(int id);
    // Swaps the pixels of an id; devices upload them again (their version changes).
    static void Replace(int id, std::shared_ptr<const Pixmap> pixels);
    static int VersionOf(int id);
    // Lets the pixels of an id go when it can draw them again; otherwise keeps them.
    static void Release(int id);
    // Whether the pixels of an id are in memory now.
    static bool Holds(int id);
    static int count();
};

}  // namespace engine
