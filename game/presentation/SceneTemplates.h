// The object templates of the battle's scene that presentation builds and instantiates (the particle
// effects the effects manager pools, the pause dialog, the help guides, the overlay tip, the inline
// icon) and the help button the guide pulses. The battle engine derives from it and holds them for the
// scene; presentation reaches them through Lookup() without knowing the battle.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Template.h"

namespace engine {
class Object;
}

class SymbolVisual;

struct SceneTemplates {
    // The line of a scene without its battle engine, as the engine's own lookup writes it.
    static constexpr const char* NO_BATTLE_ENGINE =
        "An instance of GameEngine is needed in the scene, but there is none.";

    virtual ~SceneTemplates() = default;

    // Puts the board's symbol visual on `root`, for a help-guide square to draw on; none when the scene
    // makes none.
    virtual SymbolVisual* AddSymbolVisual(engine::Object& root) = 0;

    // The scene's templates, or none with the error line of a scene that lacks its battle engine.
    static SceneTemplates* Lookup();
    // The scene's templates, or none without a line (a scene that may run without the battle).
    static SceneTemplates* Find();

    engine::Template pauseDialogPrefab;
    engine::Template overlayTipPrefab;
    engine::Template referenceGuidePrefab;
    engine::Template metaReferenceGuidePrefab;
    engine::Template practiceLinksDialogPrefab;
    engine::Template iconPrefab;
    // Particle effects, pooled by the effects manager.
    engine::Template particleTrailPrefab;
    engine::Template particleFireworksPrefab;
    engine::Template abilityFireworksPrefab;
    engine::Template lootFireworksPrefab;
    engine::Template particleBurstPrefab;
    engine::Template particleGlowPrefab;
    engine::Template wallExplosionPrefab;
    engine::Template wallExplosionDropPrefab;
    engine::Template wallHealPrefab;
    engine::Template hitExplosionPrefab;
    engine::Template hitExplosionPrefab1;
    engine::Template hitExplosionPrefab2;
    engine::Template crateExplosionPrefab;
    engine::Template crateExplosionPrefab2;
    engine::Template crateExplosionPrefab3;
    engine::Template landingDustPrefab;
    engine::Template landingDustSmallPrefab;
    engine::Template enemyAbilityParticlePrefab;
    engine::Template enemyAbilitySmallParticlePrefab;
    engine::Template fourOfAKindParticlePrefab;
    engine::Template smallSmokeParticlePrefab;
    engine::Template tinySmokeParticlePrefab;
    // The trail behind a tutorial's drag finger (a particle system on the template's root or below).
    engine::Template tutorialPathDrawer;
    engine::Handle<engine::Object> helpButton;
};
