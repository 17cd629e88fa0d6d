/*
 * Writes one debug line at the start and then the attitude's three numbers on every update.
 */
#include "game/presentation/TiltParallax.h"

#include <string>

#include "engine/core/Log.h"

void TiltParallax::Start() {
    engine::Log::Debug("gyroscope on");
}

void TiltParallax::Update() {
    engine::Log::Debug("attitude " + std::to_string(attitude.x) + " " + std::to_string(attitude.y) + " " +
                       std::to_string(attitude.z));
}
