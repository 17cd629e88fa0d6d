/*
 * Awake fetches the warp material and registers intensity as an animatable property; LateUpdate
 * then hands the current value to the shader.
 */
#include "game/presentation/FullScreenWarpCamera.h"

#include "engine/animator/AnimatedProperties.h"
#include "engine/core/Object.h"
#include "engine/render/Warp.h"

void FullScreenWarpCamera::Awake() {
    material = engine::Warp::MaterialForShader(SHADER);
    engine::AnimatedProperties::On(*gameObject())
        .Add<float>(
            "FullScreenWarpCamera/intensity", *this, [this] { return intensity; },
            [this](float v) { intensity = v; });
}

void FullScreenWarpCamera::LateUpdate() {
    // Without a material, intensity still animates but reaches no shader.
    if (material) engine::Warp::SetFloat(*material, PROGRESS, intensity);
}
