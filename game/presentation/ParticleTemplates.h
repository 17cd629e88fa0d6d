// The game's particle effect templates: what each of the effect service's pooled effects looks like.
// AssignTo fills the scene's template fields (held by the battle engine) with them when the scene is put
// together.
#pragma once

#include <array>

#include "engine/core/Template.h"
#include "game/presentation/SceneTemplates.h"

namespace engine {
class Object;
class ParticleSystem;
}  // namespace engine

class ParticleTemplates {
public:
    // The battle engine's particle template fields, in the order the effect service makes their pools.
    static constexpr std::array<engine::Template SceneTemplates::*, 22> FIELDS = {
        &SceneTemplates::particleTrailPrefab,
        &SceneTemplates::particleFireworksPrefab,
        &SceneTemplates::lootFireworksPrefab,
        &SceneTemplates::particleGlowPrefab,
        &SceneTemplates::particleBurstPrefab,
        &SceneTemplates::hitExplosionPrefab,
        &SceneTemplates::hitExplosionPrefab1,
        &SceneTemplates::hitExplosionPrefab2,
        &SceneTemplates::crateExplosionPrefab,
        &SceneTemplates::crateExplosionPrefab2,
        &SceneTemplates::crateExplosionPrefab3,
        &SceneTemplates::fourOfAKindParticlePrefab,
        &SceneTemplates::wallExplosionPrefab,
        &SceneTemplates::wallExplosionDropPrefab,
        &SceneTemplates::wallHealPrefab,
        &SceneTemplates::landingDustPrefab,
        &SceneTemplates::landingDustSmallPrefab,
        &SceneTemplates::smallSmokeParticlePrefab,
        &SceneTemplates::tinySmokeParticlePrefab,
        &SceneTemplates::enemyAbilitySmallParticlePrefab,
        &SceneTemplates::enemyAbilityParticlePrefab,
        &SceneTemplates::abilityFireworksPrefab,
    };

    // Sets all 22 template fields of the battle engine, and the tutorial drag finger's trail.
    static void AssignTo(SceneTemplates& battle);
    // The streak behind a tutorial's drag finger; not pooled, each hint makes its own.
    static engine::Template TutorialPath();
    // The template for one field, in the order of FIELDS.
    static engine::Template Make(int index);

    // Effects that live on an object of the scene rather than in a pool, made hidden and still, drawn on
    // the layer above the board.
    // The final wave's embers, thrown out around the boss sign as it swells in.
    static engine::ParticleSystem* BossWave(engine::Object* parent);
    // A lesson link's trace: a glowing head that leaves a fading streak along the link's squares; the
    // battle engine gives it its colour.
    static engine::ParticleSystem* MistakeTrace(engine::Object* parent);
    // Gold sparkles rising along a ready ability's bar.
    static engine::ParticleSystem* AbilityGlow(engine::Object* parent);
    // A bang of gold and cyan sparks thrown up from the bar as the ability goes off.
    static engine::ParticleSystem* AbilityBurst(engine::Object* parent);
};
