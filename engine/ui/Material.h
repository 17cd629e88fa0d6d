// How a graphic is shaded: by default its colour multiplies the picture.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {

enum class Shading {
    // The graphic's colour multiplies the picture.
    Multiply,
    // The picture is blended towards the graphic's colour; the colour's alpha is the strength
    // (alpha 0 shows the plain picture).
    OverlayTint,
    // The picture is drawn through a warp whose strength is `progress`.
    Warp,
};

struct Material {
    std::string name;
    Shading shading = Shading::Multiply;
    // An extra colour the shading may use.
    Color tint = Color::White();
    // Strength of an animated effect such as the warp, 0..1.
    float progress = 0;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
