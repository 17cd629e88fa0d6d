// Start colours, gradients and colour over a particle's life.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Object.h"
#include "engine/particles/ParticleSystem.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

using ColorOverLifetimeTest = testing_support::EngineTest;

// The tests emit particles by hand, set or advance their age, and ask the system for the colour
// each has at that moment. That colour is the start colour times the gradient at the particle's
// age, with a pick between two gradients that stays fixed for each particle. Red and pink share
// full red and differ only in green and blue, so green alone, from 0 to 0.5, shows where a pick
// lies.
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kPink{1, 0.5f, 0.5f, 1};

// Opaque until 0.238 of the life, then fading to nothing at 0.924.
Gradient Fading(Color color) {
    // Colour keys hold a colour and a time, alpha keys an alpha and a time. The colour is the same
    // at both ends, so only alpha changes with age.
    return Gradient({{color, 0}, {color, 1}}, {{1, 0}, {1, 0.238f}, {0, 0.924f}});
}

// Particles of ten seconds that fade as above, each picking between red and pink.
ParticleSystem* FadingBurst() {
    auto* ps = Object::Create("burst")->AddComponent<ParticleSystem>();
    ps->main.playOnAwake = false;
    ps->main.startLifetime = 10;
    ps->colorOverLifetime.enabled = true;
    // Both gradients fade alike, so alpha does not depend on the pick.
    ps->colorOverLifetime.color = MinMaxGradient(Fading(kRed), Fading(kPink));
    return ps;
}

TEST_F(ColorOverLifetimeTest, AlphaFollowsItsKeysOverTheParticlesLife) {
    ParticleSystem* ps = FadingBurst();
    ps->Emit(1);

    struct Case {
        float age;
        float alpha;
    };
    // 0.581 lies midway between 0.238 and 0.924, hence half the alpha. Past the last key its value
    // holds.
    const Case cases[] = {{0, 1}, {0.1f, 1}, {0.238f, 1}, {0.581f, 0.5f}, {0.924f, 0}, {1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.age);
        Particle p = ps->particles()[0];
        // Age is not stored but follows from what remains: 0.238 of ten seconds leaves 7.62. No
        // frame runs before the colour is read, so even a particle with nothing left is still
        // there.
        p.remainingLifetime = p.startLifetime * (1 - c.age);
        ps->SetParticles({&p, 1});
        EXPECT_NEAR(ps->CurrentColor(ps->particles()[0]).a, c.alpha, 1e-4f);
    }
}

TEST_F(ColorOverLifetimeTest, EachParticlePicksOnceBetweenTwoGradients) {
    ParticleSystem* ps = FadingBurst();
    ps->Emit(20);
    std::vector<Color> before;
    for (const Particle& p : ps->particles()) before.push_back(ps->CurrentColor(p));
    // Half a second is a twentieth of the life, so no particle dies and index i still means the
    // same particle as in before.
    Frames(30);
    std::set<float> picks;
    for (int i = 0; i < ps->particleCount(); ++i) {
        Color now = ps->CurrentColor(ps->particles()[i]);
        // Between the two colours, and the same pick all its life.
        EXPECT_EQ(now.r, 1);
        EXPECT_GE(now.g, 0);
        EXPECT_LE(now.g, 0.5f);
        EXPECT_FLOAT_EQ(now.g, before[i].g);
        picks.insert(now.g);
    }
    // Picking just one end or the other would give two values at most; many values show a blend.
    EXPECT_GT(picks.size(), 10u);
}

TEST_F(ColorOverLifetimeTest, SettingOnePartKeepsTheMode) {
    MinMaxColor single(Color::White());
    single.SetValue(kRed);
    EXPECT_EQ(single.mode(), MinMaxMode::Single);
    EXPECT_EQ(single.Evaluate(0.7f), kRed);

    MinMaxColor two(Color::White(), Color::Black());
    two.SetValue(kRed);  // the upper colour
    EXPECT_EQ(two.mode(), MinMaxMode::RandomBetweenTwo);
    EXPECT_EQ(two.Evaluate(0), Color::White());
    // The argument is the blend between the two colours: 0 gives the lower, 1 the upper.
    EXPECT_EQ(two.Evaluate(1), kRed);
    two.SetMin(kPink);
    EXPECT_EQ(two.Evaluate(0), kPink);

    MinMaxGradient gradients(Gradient::Constant(kRed), Gradient::Constant(kPink));
    gradients.SetMin(Gradient::Constant(Color::Black()));
    EXPECT_EQ(gradients.mode(), MinMaxMode::RandomBetweenTwo);
    // The first argument is the time in the gradient, the second the blend between the two.
    EXPECT_EQ(gradients.Evaluate(0.5f, 0), Color::Black());
}

TEST_F(ColorOverLifetimeTest, StartColourTintsTheGradient) {
    auto* ps = Object::Create("smoke")->AddComponent<ParticleSystem>();
    ps->main.playOnAwake = false;
    ps->main.startColor = MinMaxColor(Color(0.5f, 1, 1, 0.8f));
    ps->colorOverLifetime.enabled = true;
    ps->colorOverLifetime.color = MinMaxGradient(Gradient({{Color(1, 0.5f, 1), 0}}, {{0.5f, 0}}));
    ps->Emit(1);
    Color c = ps->CurrentColor(ps->particles()[0]);
    // Each channel is a product: red 0.5 × 1, green 1 × 0.5, alpha 0.8 × 0.5.
    EXPECT_FLOAT_EQ(c.r, 0.5f);
    EXPECT_FLOAT_EQ(c.g, 0.5f);
    EXPECT_FLOAT_EQ(c.a, 0.4f);
    // A gradient without keys is opaque white.
    EXPECT_EQ(Gradient().Evaluate(0.3f), Color::White());
}

}  // namespace
