// Redraws the finished frame through the full-screen warp whenever its intensity is not zero; authored
// animations drive the intensity ("FullScreenWarpCamera/intensity").
#pragma once

#include "engine/render/ImageEffect.h"

class FullScreenWarpCamera : public engine::ImageEffect {
public:
    static constexpr const char* SHADER = "Hidden/FullScreenWarp";
    static constexpr const char* PROGRESS = "_Progress";

    // 0 switches the warp off: the frame is copied unchanged.
    float intensity = 0;

protected:
    void Awake() override;
    // After the frame's animations, before it is drawn.
    void LateUpdate() override;
};
