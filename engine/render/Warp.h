// The full-screen warp ("Hidden/FullScreenWarp"): the finished frame redrawn through a distorted grid.
// Its float "_Progress" is the material's progress; 0 leaves the picture untouched.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Material.h"

namespace engine {

struct RenderVertex;

class Warp {
public:
    static constexpr const char* kShaderName = "Hidden/FullScreenWarp";
    static constexpr int kGridColumns = 24;
    static constexpr int kGridRows = 40;

    // A material of the warp shader, strength 0.
    static MaterialPtr CreateMaterial();
    // Materials by shader name: the warp for its name, else plain shading (logged as unknown).
    static MaterialPtr MaterialForShader(const std::string& shaderName);
    // Sets a float property by its shader name ("_Progress"); unknown names are logged and ignored.
    static void SetFloat(Material& material, const std::string& property, float value);

    // Whether the material needs the frame redrawn.
    static bool IsActive(const Material* material);
    // Where the picture's point `uv` (0..1, y down) is shown, as a fraction of the output, at a progress.
    static Vec2 PlaceOf(Vec2 uv, float progress, float aspect);
    // The grid mesh for an output of `size` pixels: the picture's grid cells at their warped places.
    static void BuildMesh(Vec2 size, float progress, std::vector<RenderVertex>& out);
};

}  // namespace engine
