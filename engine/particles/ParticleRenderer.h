// How a particle system is drawn: the sprite each particle shows and its place in the drawing order,
// sorted by sorting layer and order like the user-interface surfaces.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/particles/ParticleQuad.h"

namespace engine {

class ParticleSystem;

class ParticleRenderer : public Component {
public:
    // The sprite (or shape) every particle shows; empty draws a plain soft dot.
    std::string spriteKey;
    // Drawing order: layers by name in the game's layer order, then order within a layer.
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    // The system on the same object, or none.
    ParticleSystem* system() const;
    // Appends the live particles as the renderer draws them, oldest first (newer ones on top).
    void CollectQuads(std::vector<ParticleQuad>& out) const;

private:
    mutable Handle<ParticleSystem> system_;
};

}  // namespace engine
