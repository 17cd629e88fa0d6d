// Pooled particle effects: the templates, hit explosions, bursts, glows, crates, smoke and the release of
// played effects on the animation clock.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "game/battle/board/ColorEnumHelper.h"
#include "tests/game/presentation/PresentationFixture.h"

using engine::Color;
using engine::ParticleSystem;
using engine::Vec3;

namespace {

// Works on the effects manager of the shared fixture, where an effect takes an instance from its
// template's pool and returns it on a timed release.
class ParticleEffectsTest : public PresentationTest {
protected:
    // The emitter of the pool's only (or last made) instance.
    ParticleSystem* Emitter(const engine::Template& prefab) {
        ObjectPool* pool = PoolOf(prefab);
        // Gives null when there is no pool or nothing has been played yet. The last entry is the
        // newest one made, so it is the one just played only while the pool holds a single
        // instance or has just grown.
        if (!pool || pool->entries.empty()) return nullptr;
        return pool->entries.back()->GetComponent<ParticleSystem>();
    }
};

TEST_F(ParticleEffectsTest, EveryTemplateHasItsPoolAndPlaysOutBeforeItGoesHome) {
    // One pool per particle template, registered up front. The loop below shows that each is empty
    // until its first play.
    EXPECT_EQ(effects->objectPoolsByPrefab.size(), 22u);
    // Walks the templates through pointers to members of GameEngine, so a template added to FIELDS
    // is tested here without further code. The trace names the one that failed.
    for (engine::Template GameEngine::*field : ParticleTemplates::FIELDS) {
        const engine::Template& prefab = battle->*field;
        SCOPED_TRACE(prefab.name());
        ObjectPool* pool = PoolOf(prefab);
        ASSERT_NE(pool, nullptr);
        EXPECT_TRUE(pool->entries.empty());
        effects->PlayAtLocation(prefab, {400, 900, 0});
        ASSERT_EQ(pool->entries.size(), 1u);
        ObjectPoolEntry* entry = pool->entries[0].Get();
        auto* emitter = entry->GetComponent<ParticleSystem>();
        EXPECT_EQ(entry->transform().position(), (Vec3{400, 900, 0}));
        // A few frames for the emitter to bring out its first particles.
        Frames(3);
        EXPECT_GT(emitter->particleCount(), 0);
        // Released after its duration, with nothing left alive to jump home with it (the looping glow and
        // the trail are hidden on release instead).
        Seconds(emitter->main.duration);
        // The three frames above plus the full duration put this check just past the moment of
        // release.
        EXPECT_FALSE(entry->inUse);
        EXPECT_EQ(entry->gameObject()->parent(), pool->gameObject());
        if (!entry->deactivateOnRelease) {
            EXPECT_EQ(emitter->particleCount(), 0);
        }
    }
}

TEST_F(ParticleEffectsTest, HitExplosionCountsFollowTheDamageRatioAndTheSecondIsTinted) {
    struct Case {
        float damageRatio;
        int count;
    };
    Color red = ColorEnumHelper::ColorEnumToColor(ColorEnum::Red);
    // The counts fit 1 + 20 times the ratio, with the ratio held between 0.25 and 1: 0 and 0.25
    // give 6, 0.5 gives 11, and 1 and 3 both give 21.
    for (Case c : {Case{0, 6}, Case{0.25f, 6}, Case{0.5f, 11}, Case{1, 21}, Case{3, 21}}) {
        SCOPED_TRACE(c.damageRatio);
        effects->HitExplosion({500, 500, 0}, red, c.damageRatio);
        for (const engine::Template* prefab :
             {&battle->hitExplosionPrefab, &battle->hitExplosionPrefab1, &battle->hitExplosionPrefab2}) {
            ParticleSystem* emitter = Emitter(*prefab);
            ASSERT_NE(emitter, nullptr);
            // Equal minimum and maximum make the burst an exact number instead of a random one.
            EXPECT_EQ(emitter->emission.GetBurst(0).minCount, c.count);
            EXPECT_EQ(emitter->emission.GetBurst(0).maxCount, c.count);
        }
        Frames(2);
        // Live particles match the burst because the previous hit's have died by now; leftovers
        // would raise the number.
        EXPECT_EQ(Emitter(battle->hitExplosionPrefab1)->particleCount(), c.count);
        EXPECT_EQ(Emitter(battle->hitExplosionPrefab1)->main.startColor.value(), red);
        // Each hit is over before the next, so each pool keeps one instance.
        Seconds(1.1);
    }
    EXPECT_EQ(PoolOf(battle->hitExplosionPrefab)->entries.size(), 1u);
    // The first layer keeps its template's colour; the hit's red goes to hitExplosionPrefab1.
    EXPECT_NE(Emitter(battle->hitExplosionPrefab)->main.startColor.value(), red);
}

TEST_F(ParticleEffectsTest, TwoPlaysInOneFrameTakeTwoInstancesAndBothComeBack) {
    ObjectPool* pool = PoolOf(battle->particleFireworksPrefab);
    effects->PlayAtLocation(battle->particleFireworksPrefab, {100, 100, 0});
    // The first instance is still in use within the same frame, so the pool has to make a second.
    effects->PlayAtLocation(battle->particleFireworksPrefab, {900, 100, 0});
    ASSERT_EQ(pool->entries.size(), 2u);
    EXPECT_EQ(pool->inUseCount(), 2);
    // The wait covers the fireworks' playing time with a twentieth of a second to spare.
    Seconds(1.3 + 0.05);
    EXPECT_EQ(pool->inUseCount(), 0);
    effects->PlayAtLocation(battle->particleFireworksPrefab, {500, 100, 0});
    // The third play takes one of the two returned instances, so the pool does not grow.
    EXPECT_EQ(pool->entries.size(), 2u);
}

TEST_F(ParticleEffectsTest, AnEffectWaitsForItsReleaseWhileAllAnimationsArePaused) {
    ObjectPool* pool = PoolOf(battle->tinySmokeParticlePrefab);
    effects->TinySmoke({0, 0, 0}, Color::White());
    engine::Tweens::PauseAll();
    Seconds(2);
    // Two seconds have passed, longer than the smoke lasts, but the release runs on the tween
    // clock and that stood still.
    EXPECT_EQ(pool->inUseCount(), 1);
    engine::Tweens::PlayAll();
    // Counted from the resume: the paused time is not made up at once, and the remaining wait
    // still has to run out.
    Seconds(0.85);
    EXPECT_EQ(pool->inUseCount(), 0);
}

TEST_F(ParticleEffectsTest, BurstEmitsExactlyItsCountInTheBoardColoursFadingOut) {
    effects->Burst({0, 0, 0}, ColorEnum::Red, 7);
    ParticleSystem* emitter = Emitter(battle->particleBurstPrefab);
    // One burst at time zero, with equal limits and one cycle, is what makes the count exact.
    // Steady emission on top of it would show in the particle count below.
    ASSERT_EQ(emitter->emission.burstCount(), 1);
    engine::Burst burst = emitter->emission.GetBurst(0);
    EXPECT_EQ(burst.time, 0);
    EXPECT_EQ(burst.minCount, 7);
    EXPECT_EQ(burst.maxCount, 7);
    EXPECT_EQ(burst.cycleCount, 1);
    const engine::MinMaxGradient& colors = emitter->colorOverLifetime.color;
    EXPECT_TRUE(emitter->colorOverLifetime.enabled);
    EXPECT_EQ(colors.mode(), engine::MinMaxMode::RandomBetweenTwo);
    // The pair spreads ten steps either side of 204, 72, 55 in each channel, and particles take
    // colours between the two. WithAlpha(1) removes the fade, so colour alone is compared.
    EXPECT_EQ(colors.min().Evaluate(0.5f).WithAlpha(1), Color::FromBytes(194, 62, 45));
    EXPECT_EQ(colors.max().Evaluate(0.5f).WithAlpha(1), Color::FromBytes(214, 82, 65));
    for (const engine::Gradient* g : {&colors.min(), &colors.max()}) {
        EXPECT_EQ(g->Evaluate(0.238f).a, 1);
        // Opaque up to 0.238 of the lifetime and gone at 0.924. Halfway between, at 0.581, a
        // straight fade gives half opacity, within rounding.
        EXPECT_NEAR(g->Evaluate((0.238f + 0.924f) / 2).a, 0.5f, 1e-4);
        EXPECT_EQ(g->Evaluate(0.924f).a, 0);
    }
    Frames(2);
    EXPECT_EQ(emitter->particleCount(), 7);

    // None is white in both gradients.
    Seconds(1.05);
    // The wait before this lets the first instance go home, so the second burst reuses it and the
    // emitter pointer taken above still shows the current effect.
    effects->Burst({0, 0, 0}, ColorEnum::None, 3);
    EXPECT_EQ(emitter->colorOverLifetime.color.min().Evaluate(0).WithAlpha(1), Color::White());
    EXPECT_EQ(emitter->colorOverLifetime.color.max().Evaluate(0).WithAlpha(1), Color::White());
}

TEST_F(ParticleEffectsTest, GlowsLastUntilStoppedAndGoBackHidden) {
    // Stopping with no glow running must do nothing. The list is static and shared by all
    // managers, so this also clears what an earlier test may have left.
    effects->StopAllGlows();
    EXPECT_TRUE(EffectsManager::glowParticles.empty());
    effects->Glow({10, 10, 0}, ColorEnum::Green);
    effects->Glow({20, 10, 0}, ColorEnum::Green);
    ObjectPool* pool = PoolOf(battle->particleGlowPrefab);
    Seconds(3);
    // Both are still out after three seconds: Glow, unlike a plain play, leaves the release to
    // StopAllGlows.
    EXPECT_EQ(pool->inUseCount(), 2);
    EXPECT_GT(pool->entries[0]->GetComponent<ParticleSystem>()->particleCount(), 0);
    effects->StopAllGlows();
    EXPECT_TRUE(EffectsManager::glowParticles.empty());
    // The instances go back to the pool in the call itself, with no frame needed, and are hidden
    // there because a looping effect would not finish on its own.
    EXPECT_EQ(pool->inUseCount(), 0);
    EXPECT_FALSE(pool->entries[0]->gameObject()->activeSelf());
}

TEST_F(ParticleEffectsTest, CrateExplosionPlaysTheSparklesInItsColourUnlessOnlyTheCrate) {
    Color gold = Color::FromBytes(211, 166, 57);
    effects->OpenCrateExplosion({0, 0, 0}, gold, true);
    // Empty pools are a stronger proof than unused ones: with the last argument true, no instance
    // of these two was ever made.
    EXPECT_TRUE(PoolOf(battle->crateExplosionPrefab)->entries.empty());
    EXPECT_TRUE(PoolOf(battle->crateExplosionPrefab2)->entries.empty());
    EXPECT_EQ(PoolOf(battle->crateExplosionPrefab3)->inUseCount(), 1);

    effects->OpenCrateExplosion({0, 0, 0}, gold, false);
    EXPECT_EQ(PoolOf(battle->crateExplosionPrefab)->inUseCount(), 1);
    ParticleSystem* sparkle = Emitter(battle->crateExplosionPrefab2);
    // Each sparkle takes a random colour between white and the crate's colour.
    EXPECT_EQ(sparkle->main.startColor.mode(), engine::MinMaxMode::RandomBetweenTwo);
    EXPECT_EQ(sparkle->main.startColor.min(), Color::White());
    EXPECT_EQ(sparkle->main.startColor.max(), gold);
    // No time has passed since the first call, so its instance is still playing and this one is
    // the second.
    EXPECT_EQ(PoolOf(battle->crateExplosionPrefab3)->inUseCount(), 2);
}

TEST_F(ParticleEffectsTest, SmokeTakesTheColourAndKeepsTheTemplatesOpacity) {
    effects->SmallSmoke({0, 0, 0}, ColorEnum::Poison);
    ParticleSystem* smoke = Emitter(battle->smallSmokeParticlePrefab);
    // The first three numbers are the poison colour; the opacity of 216 out of 255, about 0.85,
    // comes from the template and must survive the tinting.
    Color expected = Color::FromBytes(44, 219, 0, 216);
    Color got = smoke->main.startColor.value();
    EXPECT_EQ(smoke->main.startColor.mode(), engine::MinMaxMode::Single);
    EXPECT_NEAR(got.r, expected.r, 1e-6);
    EXPECT_NEAR(got.g, expected.g, 1e-6);
    EXPECT_NEAR(got.b, expected.b, 1e-6);
    EXPECT_NEAR(got.a, expected.a, 1e-6);
}

TEST_F(ParticleEffectsTest, ATemplateWithoutAPoolIsAnErrorAndNothingPlays) {
    // Has an emitter but neither a registered pool nor an ObjectPoolEntry, so it can fail in two
    // ways, tried one after the other.
    engine::Template stranger("Stranger", [](engine::Object& root) { root.AddComponent<ParticleSystem>(); });
    effects->PlayAtLocation(stranger, {0, 0, 0});
    EXPECT_TRUE(
        engine::Log::Contains("No object pool for particle template \"Stranger\"", engine::LogLevel::Error));

    // A template that cannot be pooled fails its request cleanly.
    effects->CreateObjectPool(stranger);
    effects->PlayAtLocation(stranger, {0, 0, 0});
    EXPECT_TRUE(engine::Log::Contains("cannot be pooled", engine::LogLevel::Error));
    EXPECT_TRUE(PoolOf(stranger)->entries.empty());
}

}  // namespace
