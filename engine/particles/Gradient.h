// A colour that changes over a 0..1 span: colour keys and alpha keys, each blended linearly.
#pragma once

#include <vector>

#include "engine/core/Curve.h"
#include "engine/core/Math.h"

namespace engine {

struct GradientColorKey {
    // Only red, green and blue count; alpha comes from the alpha keys.
    Color color;
    float time = 0;
};

struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
};

class Gradient {
public:
    // Opaque white throughout.
    Gradient() = default;
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    // One colour (its alpha included) throughout.
    static Gradient Constant(Color color);

    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }

    // The colour at `time` (0..1). No colour keys give white, no alpha keys full alpha.
    Color Evaluate(float time) const;

private:
    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
    Curve<Color> rgb_;
    Curve<float> alpha_;
};

}  // namespace engine
