// What the renderer reads of a particle system.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Object.h"
#include "engine/particles/ParticleRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

using ParticleRendererTest = testing_support::EngineTest;

// One particle is emitted, put at a known place and age, and collected as a quad under a parent
// that is moved, scaled and turned. In local space the quad takes on the parent's transform, size
// and turn included; in world space it keeps the particle's own place and turn. The particle is
// changed in a copy, which counts only once SetParticles has written it back.
TEST_F(ParticleRendererTest, QuadsCarryWorldPlaceSizeColourAndTurn) {
    Object* holder = Object::Create("holder");
    holder->transform.SetLocalPosition({10, 0, 0});
    holder->transform.SetLocalScale({2, 2, 1});
    holder->transform.SetLocalEulerAngles({0, 0, 90});
    Object* o = Object::Create("glow", holder);
    auto* ps = o->AddComponent<ParticleSystem>();
    auto* renderer = o->AddComponent<ParticleRenderer>();
    renderer->spriteKey = "glowDot";
    renderer->sortingLayerName = "Flying";
    renderer->sortingOrder = 3;
    ps->main.playOnAwake = false;
    ps->main.startLifetime = 4;
    ps->main.startSize = 1.5f;
    ps->main.startRotation = 10;
    ps->main.startColor = MinMaxColor(Color(0, 1, 0, 1));
    ps->sizeOverLifetime.enabled = true;
    ps->sizeOverLifetime.size = MinMaxCurve(Curve<float>{{0, 1}, {1, 0}});
    ps->Emit(1);
    Particle p = ps->particles()[0];
    p.position = {1, 0, 0};
    p.remainingLifetime = 2;  // half its life
    ps->SetParticles({&p, 1});

    std::vector<ParticleQuad> quads;
    renderer->CollectQuads(quads);
    ASSERT_EQ(quads.size(), 1u);
    // The local place (1, 0, 0) is scaled to (2, 0, 0), turned by 90 degrees to (0, 2, 0), then
    // moved by 10 along x.
    EXPECT_NEAR(quads[0].position.x, 10, 1e-4f);
    EXPECT_NEAR(quads[0].position.y, 2, 1e-4f);
    EXPECT_NEAR(quads[0].size.x, 1.5f, 1e-4f);  // 1.5 × half × scale 2
    // The holder's 90 degrees plus the particle's own 10.
    EXPECT_NEAR(quads[0].rotation, 100, 1e-3f);
    EXPECT_EQ(quads[0].color, Color(0, 1, 0, 1));
    EXPECT_EQ(renderer->system(), ps);

    // World-space particles are drawn where they are, whatever the object does.
    ps->main.simulationSpace = SimulationSpace::World;
    // Emptied first, so that quads[0] can only come from the second collection.
    quads.clear();
    renderer->CollectQuads(quads);
    EXPECT_EQ(quads[0].position, Vec3(1, 0, 0));
    EXPECT_NEAR(quads[0].rotation, 10, 1e-3f);
}

}  // namespace
