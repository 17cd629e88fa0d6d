// Triangles of a graphic in its local space, ready for a renderer to place with the item's screen matrix.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct UiVertex {
    // Local position, the pivot at the origin.
    Vec2 position;
    // Texture coordinates, 0..1 from the texture's top-left corner.
    Vec2 uv;
    // The graphic's colour; the renderer multiplies in the groups' opacity.
    Color color;
};

struct UiMesh {
    // Every three vertices make one triangle.
    std::vector<UiVertex> vertices;
    void Clear() { vertices.clear(); }
};

}  // namespace engine
