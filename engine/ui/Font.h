// The game's font (DejaVu Sans, regular, bold and their obliques) at one pixel size, measured through
// SDL_ttf, which needs no window: a headless run lays text out exactly as the window does. Fonts are
// opened on first use and kept; all sizes are in the text's local units.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

struct _TTF_Font;

namespace engine {

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldItalic = 3 };

class Font {
public:
    // One glyph's box relative to its pen position on the baseline, and its advance.
    struct Glyph {
        int minX = 0, maxX = 0, minY = 0, maxY = 0;
        int advance = 0;
        // Whether the glyph draws anything.
        bool hasInk() const { return maxX > minX && maxY > minY; }
    };

    static constexpr int kMinSize = 1;
    static constexpr int kMaxSize = 512;

    // The font of that style at that size (clamped to 1..512).
    static const Font& Get(FontStyle style, int size);
    // Where the font files are looked for; the system's DejaVu folder unless changed.
    static void SetDirectory(const std::string& directory);
    static std::string FilePath(FontStyle style);

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    FontStyle style() const { return style_; }
    int size() const { return size_; }
    // Height above the baseline (positive) and below it (negative).
    int ascent() const { return ascent_; }
    int descent() const { return descent_; }
    // Distance between the baselines of two lines.
    int lineSkip() const { return lineSkip_; }
    const Glyph& GlyphOf(uint32_t codepoint) const;
    // The SDL_ttf font for a renderer, or null when the font file could not be opened (the metrics are
    // then estimates).
    _TTF_Font* ttf() const { return ttf_; }

private:
    Font(FontStyle style, int size);
    Glyph Measure(uint32_t codepoint) const;

    FontStyle style_;
    int size_;
    _TTF_Font* ttf_ = nullptr;
    int ascent_ = 0, descent_ = 0, lineSkip_ = 0;
    // Measured the first time each is asked for: opening a font is part of the first frame's time.
    mutable Glyph ascii_[128];
    mutable bool asciiMeasured_[128] = {};
    mutable std::unordered_map<uint32_t, Glyph> others_;
};

}  // namespace engine
