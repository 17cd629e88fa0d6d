// How a particle system is drawn: the sprite each particle shows and its place in the drawing order,
// sorted by sorting layer and order like the user-interface surfaces.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/core/Roster.h"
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

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    mutable Handle<ParticleSystem> system_;
};

// The particle renderers that are active and enabled, for the frame renderer to draw without searching
// the scenes every frame.
class ParticleRenderers : public Service {
public:
    explicit ParticleRenderers(Engine&) {}
    void Add(ParticleRenderer* renderer) { members_.Add(renderer); }
    void Remove(ParticleRenderer* renderer) { members_.Remove(renderer); }
    int count() const { return members_.size(); }
    template <class F>
    void ForEach(F&& f) {
        members_.ForEach(f);
    }

private:
    Roster<ParticleRenderer> members_;
};

}  // namespace engine
