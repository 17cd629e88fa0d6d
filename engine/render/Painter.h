// Draws shapes, gradients, glows and text into a pixmap with smooth edges: the tool the game's
// pictures are made with. Coordinates are pixels from the top-left corner.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/render/Pixmap.h"
#include "engine/render/Shape.h"

namespace engine {

struct Paint {
    enum class Kind { Solid, Linear, Radial };
    Kind kind = Kind::Solid;
    Color from = Color::White();
    Color to = Color::White();
    Vec2 start{};
    Vec2 end{};
    float radius = 1;

    static Paint Solid(Color c) { return {Kind::Solid, c, c, {}, {}, 1}; }
    // From `c0` at `p0` to `c1` at `p1`, held beyond both ends.
    static Paint Linear(Vec2 p0, Color c0, Vec2 p1, Color c1) { return {Kind::Linear, c0, c1, p0, p1, 1}; }
    static Paint Radial(Vec2 centre, float radius, Color inner, Color outer) {
        return {Kind::Radial, inner, outer, centre, centre, radius};
    }
    Color At(Vec2 p) const;
};

class Painter {
public:
    explicit Painter(Pixmap& target) : target_(target) {}

    void Fill(const Shape& shape, const Paint& paint);
    void Fill(const Shape& shape, Color color) { Fill(shape, Paint::Solid(color)); }
    void Stroke(const Shape& shape, float width, Color color) { Fill(shape.Outline(width), color); }
    // A soft halo around the shape, `color` at its edge fading out over `radius` pixels.
    void Glow(const Shape& shape, float radius, Color color);
    // Text centred on `centre`, `pixelHeight` tall, with an optional outline around the letters.
    void Text(const std::string& utf8, Vec2 centre, int pixelHeight, Color color, bool bold = true,
              int outline = 0, Color outlineColor = Color::Black());

    Pixmap& target() { return target_; }

private:
    // Blends colourAt(point, distance) into every pixel of `bounds` within `reach` of the shape.
    template <class F>
    void Cover(const Shape& shape, const Rect& bounds, float reach, F&& colourAt);

    Pixmap& target_;
};

}  // namespace engine
