// Blending rows of pictures into a 32-bit output (bytes blue, green, red, alpha) with the same rules as
// SDL's software renderer, several times faster than SDL does it. A picture is first made into a
// blend: the part of each pixel that is added, and the share of the pixel under it that is kept.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

struct PixelBlend {
    // How SDL blends.
    enum class Rule {
        // A tinted or faded picture, or a see-through fill: exact, out = S·A/255 + d·(255−A)/255.
        Exact,
        // A picture with its own alpha alone: out = s·a/256 + d·(255−a)/256; opaque pixels copied.
        Quick,
    };
    Rule rule = Rule::Exact;
    int width = 0, height = 0;
    // Per pixel, blue, green, red, alpha: what is added.
    std::vector<uint8_t> add;
    // Quick: per pixel, the share of the pixel under it that is kept, in 256ths.
    std::vector<uint16_t> keep;

    // From straight-alpha RGBA pixels (`pitch` bytes a row) and a tint (bytes; all 255 for none, when
    // SDL blends by the quick rule).
    static PixelBlend Of(const uint8_t* rgba, int width, int height, int pitch, const uint8_t tint[4]);

    // Blends the rectangle of the picture at (`x`, `y`) of `width` by `height` pixels over output
    // pixels at `out` (`pitch` bytes a row).
    void Over(uint8_t* out, int pitch, int x, int y, int width, int height) const;
};

// A see-through colour (bytes red, green, blue, alpha) filled over `width` by `height` output pixels,
// as SDL blends a fill.
void BlendFill(uint8_t* out, int pitch, int width, int height, const uint8_t rgba[4]);

}  // namespace engine
