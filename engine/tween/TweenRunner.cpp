/*
 * Advances the live top-level tweens once per animation phase, then rebuilds the list without the
 * dead and the nested ones. Nothing is removed anywhere else, so an index into the list stays good
 * while callbacks add tweens.
 */
#include "engine/tween/TweenRunner.h"

namespace engine {

TweenRunner::TweenRunner(Engine& engine) : engine_(engine) {
    engine.AddHook(FramePhase::Animation, [this] { Update(); });
}

TweenRunner::~TweenRunner() {
    if (last_ == this) last_ = nullptr;
}

int TweenRunner::CountLive() const {
    int count = 0;
    for (auto& tween : tweens_)
        if (tween->active_ && !tween->parent_) ++count;
    return count;
}

void TweenRunner::Update() {
    double dt = engine_.deltaTime();
    // Tweens made during this pass (by callbacks) start in the next frame's animation phase.
    size_t count = tweens_.size();
    // Goes by index because a callback that adds a tween may reallocate the vector.
    for (size_t i = 0; i < count; ++i) {
        Tween* tween = tweens_[i].get();
        if (tween->active_ && !tween->parent_) tween->Advance(dt);
    }

    size_t kept = 0;
    for (size_t i = 0; i < tweens_.size(); ++i) {
        Tween* tween = tweens_[i].get();
        if (tween->active_ && !tween->parent_) {
            if (kept != i) tweens_[kept] = std::move(tweens_[i]);
            ++kept;
        } else {
            // A nested tween leaves the list alive, so it keeps its callbacks.
            if (!tween->active_) tween->ReleaseCallbacks();
            leaving_.push_back(std::move(tweens_[i]));
        }
    }
    tweens_.resize(kept);
    // Several keys can share a bit, so one key's bit can't be cleared alone; all are worked out
    // afresh.
    targetKeys_.Clear();
    for (auto& tween : tweens_) tween->AddTargetKeys(targetKeys_);
    leaving_.clear();
}

}  // namespace engine
