/*
 * Keeps each key list beside a curve built from it. SetKeys replaces both together, so they stay
 * in step, and Evaluate reads only the curves.
 */
#include "engine/particles/Gradient.h"

#include <utility>

namespace engine {

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

Gradient Gradient::Constant(Color color) {
    // Equal keys at both ends make every blend between them the same colour.
    return Gradient({{color, 0}, {color, 1}}, {{color.a, 0}, {color.a, 1}});
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    colorKeys_ = std::move(colorKeys);
    alphaKeys_ = std::move(alphaKeys);
    rgb_.Clear();
    alpha_.Clear();
    // Alpha is fixed at 1 because Evaluate overwrites it from alpha_.
    for (const auto& k : colorKeys_) rgb_.AddKey(k.time, k.color.WithAlpha(1));
    for (const auto& k : alphaKeys_) alpha_.AddKey(k.time, k.alpha);
}

Color Gradient::Evaluate(float time) const {
    Color rgb = rgb_.empty() ? Color::White() : rgb_.Evaluate(time);
    float alpha = alpha_.empty() ? 1.0f : alpha_.Evaluate(time);
    return rgb.WithAlpha(alpha);
}

}  // namespace engine
