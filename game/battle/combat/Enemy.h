// One enemy bot in battle. Only what the board reads is here so far: whether it darkens the board, the
// time it steals from each turn, where its status icons go, and the call it makes when it is destroyed.
#pragma once

#include "engine/core/Handle.h"
#include "game/battle/board/ColorEnum.h"
#include "game/battle/board/MouseTarget.h"
#include "game/sequencing/PendingAction.h"

namespace engine {
class Object;
}

class GameCharacter;

class Enemy : public MouseTarget {
public:
    // Set when an enemy ability starts darkness: the board hides its symbols while any live enemy has it.
    bool darkness = false;
    // Set when the enemy's health reaches zero; every later step of its turn and its abilities test it.
    bool destroyed = false;
    // Seconds this enemy takes off each turn timer.
    float stealingTimeSeconds = 0;
    // Holds the enemy's status icons.
    engine::Handle<engine::Object> statusEffectsParent;
    // The shield picture while one is attached.
    engine::Handle<engine::Object> shieldImage;
    engine::Handle<GameCharacter> gameCharacter;
    // Where hero projectiles land.
    engine::Handle<engine::Object> hitSpot;
    // Layout slot 0 to 4 from the left; -1 outside the slot map.
    int enemyPositionIndex = -1;

    ColorEnum color() const;
    // Takes a hero's hit on its health.
    void ApplyHeroDamage(const PendingActionPtr& invoker, int damage, bool triggerAbilities);
    // Step shields are not built yet: an enemy is never shielded.
    bool IsCurrentlyShielded() const { return false; }

    // Darkens the board from now on.
    void StartDarkness();
    // Tells the board, before the enemy leaves the live list, that it is going: the colour restrictions
    // tied to it end and the darkness is worked out again without it.
    void OnEnemyDestroy();
};
