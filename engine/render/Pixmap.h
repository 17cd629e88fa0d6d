// Pixels in memory: 8-bit red, green, blue and alpha (straight, not premultiplied), rows from the top.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Rgba&) const = default;
    static Rgba From(Color c);
    Color ToColor() const { return Color::FromBytes(r, g, b, a); }
};

class Pixmap {
public:
    Pixmap() = default;
    Pixmap(int width, int height, Rgba fill = {});

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }
    Rgba At(int x, int y) const { return pixels_[Index(x, y)]; }
    Rgba& At(int x, int y) { return pixels_[Index(x, y)]; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    const Rgba* data() const { return pixels_.data(); }
    Rgba* data() { return pixels_.data(); }
    int pitch() const { return width_ * 4; }
    // The same size and the same pixels.
    bool operator==(const Pixmap&) const = default;

    // Lays `src` over this pixmap with its top-left corner at (x, y), source over.
    void Blend(const Pixmap& src, int x, int y);
    // Gives fully transparent pixels the colour of their visible neighbours, so filtered edges do not
    // darken when the picture is scaled.
    void BleedEdges(int passes = 2);

    // Writes a PNG; false (with a log line) on failure.
    bool SavePNG(const std::string& path) const;
    // Reads a PNG written by SavePNG (for tools and tests); empty on failure.
    static Pixmap LoadPNG(const std::string& path);

private:
    size_t Index(int x, int y) const { return static_cast<size_t>(y) * static_cast<size_t>(width_) + x; }

    int width_ = 0;
    int height_ = 0;
    std::vector<Rgba> pixels_;
};

// Source-over blend of one straight-alpha colour onto a pixel.
void BlendOver(Rgba& dst, Color src);

}  // namespace engine
