/*
 * Registers enabled renderers with the engine's list and turns the live particles of the system on
 * the same object into world-space quads. Place, turn and scale come from the object's transform,
 * size and colour from the system.
 */
#include "engine/particles/ParticleRenderer.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/particles/ParticleSystem.h"

namespace engine {

ParticleSystem* ParticleRenderer::system() const {
    // The lookup repeats until a system is found, so the two components may be added in either
    // order.
    if (!system_ && gameObject()) system_ = gameObject()->GetComponent<ParticleSystem>();
    return system_.Get();
}

void ParticleRenderer::OnEnable() {
    Engine::Current().GetService<ParticleRenderers>().Add(this);
}

void ParticleRenderer::OnDisable() {
    if (auto* renderers = Engine::Current().FindService<ParticleRenderers>()) renderers->Remove(this);
}

void ParticleRenderer::CollectQuads(std::vector<ParticleQuad>& out) const {
    ParticleSystem* ps = system();
    if (!ps || ps->particleCount() == 0) return;
    Affine toWorld = transform().LocalToWorld();
    bool local = ps->main.simulationSpace == SimulationSpace::Local;
    // Sizes follow the system's world scale in both spaces; a local system's particles also turn with it.
    float scaleX = std::sqrt(toWorld.a * toWorld.a + toWorld.b * toWorld.b);
    float scaleY = std::sqrt(toWorld.c * toWorld.c + toWorld.d * toWorld.d);
    // A transform with a = 0 and b = 2 gives a scaleX of 2 and a turn of 90 degrees.
    float turn = local ? std::atan2(toWorld.b, toWorld.a) / kDegToRad : 0;
    out.reserve(out.size() + ps->particles().size());
    for (const Particle& p : ps->particles()) {
        float size = ps->CurrentSize(p);
        out.push_back({local ? toWorld.Apply(p.position) : p.position,
                       {size * scaleX, size * scaleY},
                       p.rotation + turn,
                       ps->CurrentColor(p)});
    }
}

}  // namespace engine
