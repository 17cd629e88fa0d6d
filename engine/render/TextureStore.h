// The pixels behind every sprite, kept in memory by id (the id a sprite carries as textureId). Render
// devices upload a texture the first time they draw it, so sprites exist without any device.
#pragma once

#include <memory>
#include <string>

#include "engine/render/Pixmap.h"

namespace engine {

class TextureStore {
public:
    static int Add(std::shared_ptr<const Pixmap> pixels, std::string name);
    // Null for an unknown id.
    static std::shared_ptr<const Pixmap> Get(int id);
    static const std::string& NameOf(int id);
    // Swaps the pixels of an id; devices upload them again (their version changes).
    static void Replace(int id, std::shared_ptr<const Pixmap> pixels);
    static int VersionOf(int id);
    static int count();
};

}  // namespace engine
