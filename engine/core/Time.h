// Time as the game reads it, from the current engine.
#pragma once

#include "engine/core/Engine.h"

namespace engine {

struct Time {
    // Seconds of the current frame (in a fixed step: the fixed step), scaled.
    static float deltaTime() { return static_cast<float>(Engine::Current().deltaTime()); }
    static float unscaledDeltaTime() { return static_cast<float>(Engine::Current().unscaledDeltaTime()); }
    static float fixedDeltaTime() { return static_cast<float>(Engine::Current().fixedDeltaTime()); }
    static float timeScale() { return static_cast<float>(Engine::Current().timeScale()); }
    static void SetTimeScale(float s) { Engine::Current().SetTimeScale(s); }
    // Scaled seconds since start-up.
    static float time() { return static_cast<float>(Engine::Current().time()); }
    static double timeAsDouble() { return Engine::Current().time(); }
    static float realtimeSinceStartup() { return static_cast<float>(Engine::Current().realtimeSinceStartup()); }
    static long frameCount() { return Engine::Current().frameCount(); }
};

}  // namespace engine
