#include "engine/render/GlyphCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "engine/render/TextureStore.h"

namespace engine {

const GlyphCache::Entry& GlyphCache::Get(FontStyle style, int pixelSize, uint32_t codepoint) {
    static std::map<std::tuple<int, int, uint32_t>, Entry> entries;
    pixelSize = std::clamp(pixelSize, Font::kMinSize, Font::kMaxSize);
    auto key = std::make_tuple(static_cast<int>(style), pixelSize, codepoint);
    if (auto it = entries.find(key); it != entries.end()) return it->second;
    Entry& entry = entries[key];
    const Font& font = Font::Get(style, pixelSize);
    const Font::Glyph& glyph = font.GlyphOf(codepoint);
    if (!font.ttf() || !glyph.hasInk()) return entry;
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font.ttf(), codepoint, SDL_Color{255, 255, 255, 255});
    if (!rendered) return entry;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!rgba) return entry;
    auto pixels = std::make_shared<Pixmap>(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(pixels->data() + static_cast<size_t>(y) * rgba->w,
                    static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch, static_cast<size_t>(rgba->w) * 4);
    SDL_FreeSurface(rgba);
    // SDL_ttf draws a glyph in a box that starts at the pen (or at the glyph's left edge when that lies
    // left of it) and whose top is the font's ascent.
    entry.width = pixels->width();
    entry.height = pixels->height();
    entry.left = std::min(0, glyph.minX);
    entry.top = font.ascent();
    entry.textureId = TextureStore::Add(std::move(pixels), "glyph");
    return entry;
}

}  // namespace engine
