#include "engine/render/Painter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>

#include "engine/ui/Font.h"

namespace engine {

Color Paint::At(Vec2 p) const {
    switch (kind) {
        case Kind::Solid:
            return from;
        case Kind::Linear: {
            Vec2 d = end - start;
            float dd = d.x * d.x + d.y * d.y;
            float t = dd > 0 ? ((p.x - start.x) * d.x + (p.y - start.y) * d.y) / dd : 0;
            return Lerp(from, to, Clamp01(t));
        }
        case Kind::Radial:
            return Lerp(from, to, Clamp01((p - start).Length() / std::max(radius, 0.001f)));
    }
    return from;
}

template <class F>
void Painter::Cover(const Shape& shape, const Rect& bounds, float reach, F&& colourAt) {
    int x0 = std::max(0, static_cast<int>(std::floor(bounds.x)) - 1);
    int y0 = std::max(0, static_cast<int>(std::floor(bounds.y)) - 1);
    int x1 = std::min(target_.width(), static_cast<int>(std::ceil(bounds.x + bounds.width)) + 1);
    int y1 = std::min(target_.height(), static_cast<int>(std::ceil(bounds.y + bounds.height)) + 1);
    // Tiles whose centre lies further outside than the tile's half diagonal plus the reach are skipped:
    // a distance changes by at most one pixel per pixel moved (the joins and cuts only overestimate
    // how close a shape is), so nothing in them would draw. Tiles as deep inside are drawn without
    // asking the shape again: every pixel in them is at least half a pixel in, which the callers
    // treat alike.
    constexpr int kTile = 8;
    const float skip = reach + kTile * 0.7072f;
    const float inside = -0.5f - kTile * 0.7072f;
    constexpr float kDeep = -std::numeric_limits<float>::infinity();
    for (int ty = y0; ty < y1; ty += kTile)
        for (int tx = x0; tx < x1; tx += kTile) {
            int ex = std::min(tx + kTile, x1), ey = std::min(ty + kTile, y1);
            Vec2 centre{(tx + ex) * 0.5f, (ty + ey) * 0.5f};
            float d = shape.DistanceAt(centre);
            if (d > skip) continue;
            bool deep = d < inside;
            for (int y = ty; y < ey; ++y) {
                Rgba* row = &target_.At(0, y);
                for (int x = tx; x < ex; ++x) {
                    Vec2 p{x + 0.5f, y + 0.5f};
                    Color c = colourAt(p, deep ? kDeep : shape.DistanceAt(p));
                    if (c.a > 0) BlendOver(row[x], c);
                }
            }
        }
}

void Painter::Fill(const Shape& shape, const Paint& paint) {
    Cover(shape, shape.bounds(), 0.5f, [&](Vec2 p, float d) {
        float coverage = Clamp01(0.5f - d);
        if (coverage <= 0) return Color::Clear();
        Color c = paint.At(p);
        c.a *= coverage;
        return c;
    });
}

void Painter::Glow(const Shape& shape, float radius, Color color) {
    Rect b = shape.bounds();
    Rect grown{b.x - radius, b.y - radius, b.width + 2 * radius, b.height + 2 * radius};
    Cover(shape, grown, radius, [&](Vec2, float d) {
        if (d >= radius) return Color::Clear();
        float t = d <= 0 ? 1.0f : 1.0f - d / radius;
        return color.WithAlpha(color.a * t * t);
    });
}

void Painter::Text(const std::string& utf8, Vec2 centre, int pixelHeight, Color color, bool bold, int outline,
                   Color outlineColor) {
    if (utf8.empty()) return;
    // Pictures may be drawn on several threads; the fonts and SDL_ttf are shared and not made for that.
    static std::mutex fonts;
    std::lock_guard<std::mutex> hold(fonts);
    TTF_Font* font = Font::Get(bold ? FontStyle::Bold : FontStyle::Normal, pixelHeight).ttf();
    if (!font) return;
    auto draw = [&](int outlinePixels, Color tint) {
        TTF_SetFontOutline(font, outlinePixels);
        SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
        TTF_SetFontOutline(font, 0);
        if (!glyphs) return;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(glyphs);
        if (!rgba) return;
        int left = static_cast<int>(std::lround(centre.x - rgba->w / 2.0f));
        int top = static_cast<int>(std::lround(centre.y - rgba->h / 2.0f));
        for (int y = 0; y < rgba->h; ++y) {
            const Rgba* row =
                reinterpret_cast<const Rgba*>(static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch);
            for (int x = 0; x < rgba->w; ++x) {
                if (!row[x].a || !target_.Contains(left + x, top + y)) continue;
                BlendOver(target_.At(left + x, top + y), tint.WithAlpha(tint.a * row[x].a / 255.0f));
            }
        }
        SDL_FreeSurface(rgba);
    };
    // An outlined font is `outline` pixels larger on each side, so both passes centre alike.
    if (outline > 0) draw(outline, outlineColor);
    draw(0, color);
}

}  // namespace engine
