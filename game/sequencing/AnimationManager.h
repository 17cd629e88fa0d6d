// The runner of the action trees: tries every live tree once per frame, and names the standard
// durations of the game's animations.
#pragma once

#include <vector>

#include "game/sequencing/PendingAction.h"
#include "game/sequencing/Singleton.h"

class AnimationManager : public Singleton<AnimationManager> {
public:
    static constexpr const char* SINGLETON_NAME = "AnimationManager";

    // Standard durations, in seconds.
    // Floating texts; a quarter of it is the pause before a hero's active ability.
    static constexpr float FLOATING_TEXT_DURATION = 1.0f;
    // Pops, error pulses on the board, loot flying to the currency display.
    static constexpr float POP_DURATION = 0.25f;
    // A character's dance, a bot card's wiggle.
    static constexpr float DANCE_DURATION = 0.5f;
    // A square moving to its new place.
    static constexpr float MOVE_DURATION = 0.25f;
    // One step of an enemy towards the wall.
    static constexpr float ENEMY_STEP_DURATION = 0.5f;
    // An enemy returning from the wall.
    static constexpr float ENEMY_HIT_DURATION = 0.25f;
    // Symbols flying to bots, ability effects, menu transitions.
    static constexpr float FLYING_ICON_DURATION = 0.5f;
    // Projectiles of heroes and enemies.
    static constexpr float ATTACK_PROJECTILE_DURATION = 0.5f;
    // The damage shake.
    static constexpr float DAMAGE_SHAKE_DURATION = 0.25f;
    // The pause inside the end-of-turn pipeline.
    static constexpr float PAUSE_DURATION = 1.0f;
    // The short refresh step at the end of a turn; the wall's first display.
    static constexpr float REFRESH_DURATION = 0.1f;
    // The wave banner fade, a square's fade.
    static constexpr float FADE_DURATION = 0.5f;
    // A global factor on the durations; nothing reads it yet.
    static constexpr float GLOBAL_MULTIPLIER = 1.0f;
    // Nothing reads it yet.
    static inline float speedMultiplier = 1.0f;

    // The live trees, in the order they were started.
    std::vector<PendingActionPtr> rootPendingActions;
    // While true no node runs its action or completes; animations play on unless paused themselves.
    bool paused = false;

    // A new, empty root in the scene's runner. A root that is given no step completes at the next sweep.
    static PendingActionPtr GetNewRootAction();
    // Whether any live tree holds `action` below its root.
    static bool IsActionActive(const PendingActionPtr& action);
    // Drops every tree; they never run further (their animations play on).
    void RemoveAllPendingActions() { rootPendingActions = {}; }

protected:
    // The per-frame sweep.
    void Update() override;
};
