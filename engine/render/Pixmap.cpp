#include "engine/render/Pixmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {

namespace {
// Rounds like std::lround (halves away from zero) without the library call: this runs for every
// pixel of every picture drawn.
uint8_t Byte(float v) {
    float x = Clamp01(v) * 255.0f;
    int whole = static_cast<int>(x);
    return static_cast<uint8_t>(whole + (x - static_cast<float>(whole) >= 0.5f ? 1 : 0));
}
}  // namespace

Rgba Rgba::From(Color c) {
    return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
}

Pixmap::Pixmap(int width, int height, Rgba fill)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), fill) {}

void BlendOver(Rgba& dst, Color src) {
    float sa = Clamp01(src.a);
    if (sa <= 0) return;
    // An opaque colour replaces what is under it: the general sum below gives exactly the same.
    if (sa >= 1) {
        dst = {Byte(src.r), Byte(src.g), Byte(src.b), 255};
        return;
    }
    // Byte values as fractions, looked up rather than divided for every pixel (the same floats).
    static const auto unit = [] {
        std::array<float, 256> table{};
        for (int i = 0; i < 256; ++i) table[static_cast<size_t>(i)] = static_cast<float>(i) / 255.0f;
        return table;
    }();
    float da = unit[dst.a];
    float outA = sa + da * (1 - sa);
    if (outA <= 0) return;
    auto mix = [&](uint8_t d, float s) { return (s * sa + unit[d] * da * (1 - sa)) / outA; };
    dst = {Byte(mix(dst.r, src.r)), Byte(mix(dst.g, src.g)), Byte(mix(dst.b, src.b)), Byte(outA)};
}

void Pixmap::Blend(const Pixmap& src, int x, int y) {
    for (int sy = 0; sy < src.height(); ++sy)
        for (int sx = 0; sx < src.width(); ++sx) {
            int dx = x + sx, dy = y + sy;
            if (!Contains(dx, dy)) continue;
            Rgba s = src.At(sx, sy);
            if (s.a) BlendOver(At(dx, dy), s.ToColor());
        }
}

void Pixmap::BleedEdges(int passes) {
    if (empty()) return;
    const size_t w = static_cast<size_t>(width_);
    auto coloured = [](Rgba p) { return (p.a | p.r | p.g | p.b) != 0; };
    // Each pass reads the pixels as they were before it: the rows above and at the pixel are kept as
    // they were, the row below is not written yet.
    std::vector<Rgba> above(w), here(w);
    for (int pass = 0; pass < passes; ++pass)
        for (int y = 0; y < height_; ++y) {
            Rgba* row = pixels_.data() + Index(0, y);
            std::copy(row, row + w, here.begin());
            // Colours carried by earlier passes count too: their alpha stays 0 but rgb is set.
            const Rgba* lines[] = {y > 0 ? above.data() : nullptr, here.data(),
                                   y + 1 < height_ ? row + w : nullptr};
            for (size_t x = 0; x < w; ++x) {
                if (here[x].a) continue;
                size_t from = x > 0 ? x - 1 : 0, to = std::min(x + 1, w - 1);
                int r = 0, g = 0, b = 0, n = 0;
                for (const Rgba* line : lines) {
                    if (!line) continue;
                    for (size_t i = from; i <= to; ++i)
                        if (coloured(line[i])) r += line[i].r, g += line[i].g, b += line[i].b, ++n;
                }
                if (n)
                    row[x] = {static_cast<uint8_t>(r / n), static_cast<uint8_t>(g / n),
                              static_cast<uint8_t>(b / n), 0};
            }
            std::swap(above, here);
        }
}

bool Pixmap::SavePNG(const std::string& path) const {
    if (empty()) {
        Log::Warning("Nothing to save to " + path);
        return false;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(data()), width_, height_, 32,
                                                              pitch(), SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Warning("Could not save " + path + ": " + SDL_GetError());
        return false;
    }
    bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) Log::Warning("Could not save " + path + ": " + IMG_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

Pixmap Pixmap::LoadPNG(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        Log::Warning("Could not read " + path + ": " + IMG_GetError());
        return {};
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return {};
    Pixmap out(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(out.data() + static_cast<size_t>(y) * rgba->w,
                    static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch, static_cast<size_t>(rgba->w) * 4);
    SDL_FreeSurface(rgba);
    return out;
}

}  // namespace engine
