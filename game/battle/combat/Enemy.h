// One enemy bot in battle. Only what the board reads is here so far: whether it darkens the board, the
// time it steals from each turn, where its status icons go, and the call it makes when it is destroyed.
#pragma once

#include "engine/core/Handle.h"
#include "game/battle/board/MouseTarget.h"

namespace engine {
class Object;
}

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

    // Darkens the board from now on.
    void StartDarkness();
    // Tells the board, before the enemy leaves the live list, that it is going: the colour restrictions
    // tied to it end and the darkness is worked out again without it.
    void OnEnemyDestroy();
};
