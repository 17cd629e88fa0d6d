/*
 * Answers the animation's "Offset" event by replaying the current state from a random point, with
 * offsetAlready deciding whether an event may jump.
 */
#include "game/presentation/OffsetAnimation.h"

#include "engine/animator/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"

void OffsetAnimation::Awake() {
    if (auto* animator = GetComponent<engine::Animator>())
        animator->AddEventHandler(
            "Offset", [this] { Offset(); }, this);
}

void OffsetAnimation::Offset() {
    if (!offsetAlready) {
        auto* animator = GetComponent<engine::Animator>();
        const float point = engine::Random::Value();
        if (animator) {
            engine::AnimatorStateInfo playing = animator->GetCurrentAnimatorStateInfo(0);
            if (!playing.name.empty()) animator->Play(playing.name, 0, point);
        }
        offsetAlready = true;
        // A late point re-arms only at the next event.
        if (point >= 0.5f) return;
    }
    // With blink, a draw of 0.3 gets here and the next event jumps again; after a draw of 0.7 the
    // next event only clears the flag, and the one after it jumps. Without blink there is a single
    // jump.
    if (blink) offsetAlready = false;
}
