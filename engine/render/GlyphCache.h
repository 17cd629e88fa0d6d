// Glyph pictures for drawing text: each character of a font style and pixel size rendered once by
// SDL_ttf in white (the text's colour tints it) and kept in the texture store.
#pragma once

#include <cstdint>
#include <map>
#include <tuple>

#include "engine/ui/Font.h"

namespace engine {

class GlyphCache {
public:
    struct Entry {
        // Texture-store id, or -1 for a glyph without ink.
        int textureId = -1;
        // Picture size in pixels, and the offset of its top-left corner from the pen: x right, y up.
        int width = 0, height = 0;
        int left = 0, top = 0;
    };

    static const Entry& Get(FontStyle style, int pixelSize, uint32_t codepoint);
};

}  // namespace engine
