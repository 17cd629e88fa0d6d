// A picture to draw: a region of a texture with its pivot and density. Headless code uses sprites
// without any texture; the renderer backs textureId with a loaded texture.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class Sprite {
public:
    // Pixels of the texture that make one unit of user-interface size at the reference density.
    static constexpr float kReferencePixelsPerUnit = 100;

    Sprite() = default;
    Sprite(std::string name, Vec2 pixelSize) : name(std::move(name)), textureSize(pixelSize) {
        region = {0, 0, pixelSize.x, pixelSize.y};
    }

    std::string name;
    // The renderer's texture, or -1 when the sprite has none (headless, or not loaded yet).
    int textureId = -1;
    // Size of the whole texture in pixels.
    Vec2 textureSize{};
    // The sprite's part of the texture, in pixels from the texture's top-left corner.
    Rect region{};
    // Pivot inside the region, 0..1 from its bottom-left corner.
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = kReferencePixelsPerUnit;

    // The size an image takes at its native size.
    Vec2 nativeSize() const {
        float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : kReferencePixelsPerUnit;
        return region.size() * (kReferencePixelsPerUnit / ppu);
    }
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace engine
