/*
 * Moves the main trail along the link by turning newly linked squares into a queue of points and
 * stepping towards the oldest one each frame. Play empties the queue and starts the child trails;
 * Stop merely lowers active, after which the main trail runs through its remaining points and
 * calls StopForReal, while a child does so on its next Update. Particles are kept alive by
 * LateUpdate until StopForReal sets their seed to 0.
 */
#include "game/battle/board/DrawParticle.h"

#include <span>

#include "engine/core/Object.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Pointer.h"
#include "game/battle/board/Grid.h"
#include "game/battle/board/GridSquare.h"
#include "game/battle/board/MouseManager.h"
#include "game/sequencing/OptionalManager.h"

namespace {

DrawMouseState* DrawState() {
    MouseManager* mouse = OptionalManager<MouseManager>();
    return mouse ? &mouse->drawState : nullptr;
}

// Where the trail goes for a square of the link: the square standing at the record's place.
engine::Vec3 PointOf(const GridSquareState& state) {
    engine::Vec3 world;
    if (GridSquare* square = state.GridSquare())
        world = square->transform().position();
    else if (Grid* grid = OptionalManager<Grid>())
        world = grid->LocalToGlobal(state.CalculatePos());
    return {world.x, world.y, 0};
}

}  // namespace

bool DrawParticle::EnsureSystem() {
    if (!m_System) m_System = GetComponent<engine::ParticleSystem>();
    engine::ParticleSystem* system = m_System.Get();
    if (!system) return false;
    const size_t needed = static_cast<size_t>(system->main.maxParticles);
    // The buffer grows but never shrinks, so it stays long enough if the maximum is raised while
    // playing.
    if (m_Particles.size() < needed) m_Particles.resize(needed);
    return true;
}

std::vector<DrawParticle*> DrawParticle::SubTrails() const {
    std::vector<DrawParticle*> subs;
    for (DrawParticle* trail : gameObject()->GetComponentsInChildren<DrawParticle>(true))
        if (trail != this && trail->isSub) subs.push_back(trail);
    return subs;
}

void DrawParticle::Start() {
    EnsureSystem();
}

void DrawParticle::Play() {
    // Particles left from the previous link give up their keep-alive first, so they fade instead
    // of lasting through the new one.
    StopForReal();
    if (!EnsureSystem()) return;
    if (isMain) {
        DrawMouseState* draw = DrawState();
        if (GridSquare* start = draw ? draw->clickedGridSquare.Get() : nullptr)
            transform().SetPosition(start->transform().position());
    }
    drawPoints.clear();
    destSquareIndex = 0;
    active = true;
    m_System->Play(false);
    for (DrawParticle* sub : SubTrails()) sub->Play();
    m_System->subEmitters.enabled = true;
}

void DrawParticle::Stop() {
    active = false;
    for (DrawParticle* sub : SubTrails()) sub->Stop();
    if (engine::ParticleSystem* system = m_System.Get()) system->subEmitters.enabled = false;
}

void DrawParticle::StopForReal() {
    engine::ParticleSystem* system = m_System.Get();
    // Update may call this frame after frame; once the system no longer plays, it returns here.
    if (!system || !system->isPlaying() || !EnsureSystem()) return;
    if (id == "spawner") system->Clear(false);
    system->Stop(false);
    // A seed of 0 takes a particle out of the keep-alive step.
    const int count = system->GetParticles(m_Particles);
    for (int i = 0; i < count; ++i)
        if (m_Particles[i].randomSeed != 0) m_Particles[i].randomSeed = 0;
    // The seeds were changed in a copy, so they take effect when written back.
    system->SetParticles(std::span<const engine::Particle>(m_Particles.data(), count));
}

void DrawParticle::Update() {
    engine::ParticleSystem* system = m_System.Get();
    if (isMain && system && system->isPlaying()) FollowLink();
    if (isSub && !active) StopForReal();
}

void DrawParticle::FollowLink() {
    if (active && debug) {
        if (engine::Pointer::isPressed()) {
            engine::Vec2 pointer = engine::Pointer::position();
            transform().SetPosition({pointer.x, pointer.y, 0});
        }
        return;
    }
    if (active) {
        DrawMouseState* draw = DrawState();
        if (draw && draw->currentLine) {
            const auto& states = draw->currentLine->gridSquareStates;
            // Points reached plus points queued equals the link squares already taken over. With 2
            // reached and 1 queued, a link of 4 squares adds states[3] and the loop ends.
            while (states.size() > drawPoints.size() + static_cast<size_t>(destSquareIndex))
                drawPoints.push_back(PointOf(states[drawPoints.size() + destSquareIndex]));
        }
    }
    if (!drawPoints.empty()) {
        const engine::Vec3 here = transform().position();
        const engine::Vec3 p{here.x, here.y, 0};
        const engine::Vec3 target = drawPoints.front();
        // While drawing, a point 8 units away is left at 4, 2, 1 and so on, and is snapped to on
        // the seventh frame, at 0.0625. After the release the factor 1 reaches one point per
        // frame, so three queued points take three frames and the trail ends on the fourth.
        const float k = active ? 0.5f : 1.0f;
        engine::Vec3 next = p + (target - p) * k;
        if ((target - next).Length() < ARRIVAL_DISTANCE) {
            next = target;
            drawPoints.erase(drawPoints.begin());
            ++destSquareIndex;
        }
        transform().SetPosition(next);
    } else if (!active) {
        StopForReal();
    }
}

void DrawParticle::LateUpdate() {
    engine::ParticleSystem* system = m_System.Get();
    if (!keepAlive || !system || !system->isPlaying() || debug || !EnsureSystem()) return;
    const int count = system->GetParticles(m_Particles);
    // Resetting the lifetime every frame is what keeps a particle alive; one with seed 0 is passed
    // over and runs out its last fadeDuration.
    for (int i = 0; i < count; ++i)
        if (m_Particles[i].randomSeed != 0) m_Particles[i].remainingLifetime = fadeDuration;
    system->SetParticles(std::span<const engine::Particle>(m_Particles.data(), count));
}
