#include "engine/render/Warp.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/RenderDevice.h"

namespace engine {

MaterialPtr Warp::CreateMaterial() {
    auto m = std::make_shared<Material>();
    m->name = kShaderName;
    m->shading = Shading::Warp;
    m->progress = 0;
    return m;
}

MaterialPtr Warp::MaterialForShader(const std::string& shaderName) {
    if (shaderName == kShaderName) return CreateMaterial();
    Log::Warning("Unknown shader " + shaderName + "; plain shading is used");
    auto m = std::make_shared<Material>();
    m->name = shaderName;
    return m;
}

void Warp::SetFloat(Material& material, const std::string& property, float value) {
    if (property == "_Progress") {
        material.progress = value;
        return;
    }
    Log::Warning("Material " + material.name + " has no float " + property);
}

bool Warp::IsActive(const Material* material) {
    return material && material->shading == Shading::Warp && material->progress != 0;
}

Vec2 Warp::PlaceOf(Vec2 uv, float progress, float aspect) {
    // A swirl about the centre that also swells the middle, strongest there and growing with progress,
    // with a ripple running outwards.
    Vec2 d{(uv.x - 0.5f) * aspect, uv.y - 0.5f};
    float r = d.Length();
    float falloff = std::max(0.0f, 1.0f - r / 0.8f);
    float angle = progress * 2.4f * falloff * falloff;
    float ripple = 1.0f + 0.05f * progress * std::sin(r * 40.0f - progress * 12.0f);
    float swell = 1.0f + 0.4f * progress * falloff;
    float c = std::cos(angle), s = std::sin(angle);
    Vec2 w{(d.x * c - d.y * s) * swell * ripple, (d.x * s + d.y * c) * swell * ripple};
    return {w.x / aspect + 0.5f, w.y + 0.5f};
}

void Warp::BuildMesh(Vec2 size, float progress, std::vector<RenderVertex>& out) {
    out.clear();
    float aspect = size.y > 0 ? size.x / size.y : 1.0f;
    // The picture's grid is moved on screen (moving texture coordinates instead would keep every
    // cell an upright rectangle, which SDL's software renderer copies as a plain block).
    auto vertex = [&](int col, int row) {
        Vec2 uv{static_cast<float>(col) / kGridColumns, static_cast<float>(row) / kGridRows};
        Vec2 place = PlaceOf(uv, progress, aspect);
        return RenderVertex{{place.x * size.x, place.y * size.y}, uv, Color::White()};
    };
    for (int row = 0; row < kGridRows; ++row)
        for (int col = 0; col < kGridColumns; ++col) {
            RenderVertex a = vertex(col, row), b = vertex(col + 1, row), c = vertex(col + 1, row + 1),
                         d = vertex(col, row + 1);
            out.insert(out.end(), {a, b, c, a, c, d});
        }
}

}  // namespace engine
