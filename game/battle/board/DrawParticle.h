// The glowing trail behind the finger while a link is drawn: the main trail runs from square to square of
// the link being drawn (halving its distance to the next square each frame), and its child emitters start
// and stop with it. When the link is released the trail finishes its path point by point and then ends;
// particles of a kept-alive emitter never expire while it draws.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/particles/Particle.h"

namespace engine {
class ParticleSystem;
}

class DrawParticle : public engine::Component {
public:
    // The remaining lifetime given to kept-alive particles, in seconds.
    static constexpr float fadeDuration = 0.25f;
    // Closer than this (world units) to a queued point counts as there.
    static constexpr float ARRIVAL_DISTANCE = 0.1f;

    // The particle system on the same object, found on first use.
    engine::Handle<engine::ParticleSystem> m_System;
    // Buffer for reading and writing the live particles, as long as the system's maximum particle count.
    std::vector<engine::Particle> m_Particles;
    // The trail is following a link.
    bool active = false;
    // This object moves along the link.
    bool isMain = true;
    // A child emitter that starts and stops with its parent.
    bool isSub = false;
    // Live particles do not die while the system plays.
    bool keepAlive = false;
    // "spawner" marks an emitter whose particles are cleared at once when it stops.
    std::string id;
    // Link squares the trail has already reached.
    int destSquareIndex = 0;
    // Development: follow the pointer instead of the link.
    bool debug = false;
    // Link square positions queued for the trail to visit, oldest first.
    std::vector<engine::Vec3> drawPoints;

    // Starts a trail at the square the link starts on.
    void Play();
    // Lets the trail finish its path, then end.
    void Stop();
    // Ends at once; the particles let go of the keep-alive fade within fadeDuration.
    void StopForReal();

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    // The system and a buffer long enough for it; false without a system.
    bool EnsureSystem();
    // The child trails that start and stop with this one (itself left out).
    std::vector<DrawParticle*> SubTrails() const;
    void FollowLink();
};
