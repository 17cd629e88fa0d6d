/*
 * Opens fonts through SDL_ttf and caches them together with their glyph measurements. Get creates
 * a font once per style and clamped size, and its reference stays valid until the cache is
 * destroyed at exit. When the library or a font file fails, the constructor and Measure fall back
 * to fixed proportions of the size.
 */
#include "engine/ui/Font.h"

#include <SDL2/SDL_ttf.h>

#include <map>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

namespace {
std::string& Directory() {
    static std::string directory = "/usr/share/fonts/truetype/dejavu";
    return directory;
}

bool TtfReady() {
    // Tried once and remembered; a failed start is not retried.
    static bool ready = [] {
        if (TTF_WasInit() || TTF_Init() == 0) return true;
        Log::Error(std::string("The font library could not start: ") + TTF_GetError());
        return false;
    }();
    return ready;
}

// Every font opened so far; closed at exit.
struct FontCache {
    std::map<std::pair<int, int>, std::unique_ptr<Font>> fonts;
};
FontCache& Cache() {
    static FontCache cache;
    return cache;
}
}  // namespace

void Font::SetDirectory(const std::string& directory) {
    // Fonts already cached keep the file they came from, so this must run before the first Get.
    Directory() = directory;
}

std::string Font::FilePath(FontStyle style) {
    // The order must match the values of FontStyle, which index this table.
    static const char* const files[] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf",
                                        "DejaVuSans-BoldOblique.ttf"};
    return Directory() + "/" + files[static_cast<int>(style)];
}

const Font& Font::Get(FontStyle style, int size) {
    size = size < kMinSize ? kMinSize : (size > kMaxSize ? kMaxSize : size);
    auto& fonts = Cache().fonts;
    auto key = std::make_pair(static_cast<int>(style), size);
    auto it = fonts.find(key);
    // The constructor is private, so std::make_unique could not call it.
    if (it == fonts.end()) it = fonts.emplace(key, std::unique_ptr<Font>(new Font(style, size))).first;
    return *it->second;
}

Font::Font(FontStyle style, int size) : style_(style), size_(size) {
    if (TtfReady()) {
        std::string path = FilePath(style);
        ttf_ = TTF_OpenFont(path.c_str(), size);
        if (!ttf_) {
            static bool warned = false;
            if (!warned)
                Log::Error("The font " + path + " could not be opened (" + TTF_GetError() +
                           "); text sizes are estimates");
            warned = true;
        }
    }
    if (ttf_) {
        ascent_ = TTF_FontAscent(ttf_);
        descent_ = TTF_FontDescent(ttf_);
        lineSkip_ = TTF_FontLineSkip(ttf_);
    } else {
        // Adding 50 rounds to the nearest unit: size 20 gives 19, -5 and 23.
        ascent_ = (size * 93 + 50) / 100;
        descent_ = -((size * 24 + 50) / 100);
        lineSkip_ = (size * 117 + 50) / 100;
    }
}

Font::~Font() {
    // The library may already be shut down at exit, and a font must not be closed after that.
    if (ttf_ && TTF_WasInit()) TTF_CloseFont(ttf_);
}

Font::Glyph Font::Measure(uint32_t codepoint) const {
    Glyph g;
    if (codepoint == '\n' || codepoint == '\r' || codepoint == 0) return g;
    if (ttf_) {
        if (TTF_GlyphMetrics32(ttf_, codepoint, &g.minX, &g.maxX, &g.minY, &g.maxY, &g.advance) != 0) g = {};
        return g;
    }
    // At size 20 the advance is 12 and the box spans 1 to 11 across and 0 to 15 up; a space has
    // only the advance.
    g.advance = (size_ * 60 + 50) / 100;
    if (codepoint != ' ') {
        g.minX = size_ / 20;
        g.maxX = g.advance - size_ / 20;
        g.maxY = (size_ * 73 + 50) / 100;
    }
    return g;
}

const Font::Glyph& Font::GlyphOf(uint32_t codepoint) const {
    if (codepoint < 128) {
        if (!asciiMeasured_[codepoint]) ascii_[codepoint] = Measure(codepoint);
        asciiMeasured_[codepoint] = true;
        return ascii_[codepoint];
    }
    // References to elements of an unordered_map survive its growth, so glyphs handed out earlier
    // stay valid.
    auto it = others_.find(codepoint);
    if (it == others_.end()) it = others_.emplace(codepoint, Measure(codepoint)).first;
    return it->second;
}

}  // namespace engine
