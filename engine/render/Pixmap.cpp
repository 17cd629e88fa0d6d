#include "engine/render/Pixmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {

namespace {
uint8_t Byte(float v) {
    return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.0f));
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
    float da = dst.a / 255.0f;
    float outA = sa + da * (1 - sa);
    if (outA <= 0) return;
    auto mix = [&](uint8_t d, float s) { return (s * sa + d / 255.0f * da * (1 - sa)) / outA; };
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
    for (int pass = 0; pass < passes; ++pass) {
        std::vector<Rgba> next = pixels_;
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) {
                if (At(x, y).a) continue;
                int r = 0, g = 0, b = 0, n = 0;
                for (int oy = -1; oy <= 1; ++oy)
                    for (int ox = -1; ox <= 1; ++ox) {
                        if (!Contains(x + ox, y + oy)) continue;
                        Rgba p = At(x + ox, y + oy);
                        // Colours carried by earlier passes count too: their alpha stays 0 but rgb is set.
                        if (!p.a && !(p.r | p.g | p.b)) continue;
                        r += p.r, g += p.g, b += p.b, ++n;
                    }
                if (n)
                    next[Index(x, y)] = {static_cast<uint8_t>(r / n), static_cast<uint8_t>(g / n),
                                         static_cast<uint8_t>(b / n), 0};
            }
        pixels_ = std::move(next);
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
