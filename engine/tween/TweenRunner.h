// The per-engine service that owns the top-level tweens and advances them in the animation phase.
#pragma once

#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"

namespace engine {

class TweenRunner : public Service {
public:
    explicit TweenRunner(Engine& engine);
    // The runner of the current engine, created on first use.
    static TweenRunner& Current() { return Engine::Current().GetService<TweenRunner>(); }

    void Add(TweenPtr tween) { tweens_.push_back(std::move(tween)); }

    // Calls f on every live top-level tween, in the order they were made. Tweens made by f are reached too;
    // nothing is removed from the list until the next frame's update is over.
    template <class F>
    void ForEachLive(F&& f) {
        for (size_t i = 0; i < tweens_.size(); ++i) {
            Tween* tween = tweens_[i].get();
            if (tween->active_ && !tween->parent_) f(*tween);
        }
    }
    int CountLive() const;
    // Calls f on every live top-level tween that animates `key`; f tells whether it acted. Returns how many
    // did.
    template <class F>
    int ForTarget(const void* key, F&& f) {
        if (!key) return 0;
        int count = 0;
        ForEachLive([&](Tween& tween) {
            if ((tween.target_.key == key || (tween.nests_ && tween.Targets(key))) && f(tween)) ++count;
        });
        return count;
    }

private:
    // Advances every tween that was live when the phase began, then drops the dead and the nested.
    void Update();

    Engine& engine_;
    std::vector<TweenPtr> tweens_;
    // Tweens leaving the list, held until the list is whole again (their destructors may run game code).
    std::vector<TweenPtr> leaving_;
};

}  // namespace engine
