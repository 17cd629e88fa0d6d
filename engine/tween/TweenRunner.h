// The per-engine service that owns the top-level tweens and advances them in the animation phase.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"

namespace engine {

// The target keys that may have a tween: one bit per hashed key. A clear bit means no tween targets the
// key; a set bit may be another key's.
class TargetKeys {
public:
    void Add(const void* key) {
        if (!key) return;
        const size_t bit = Bit(key);
        words_[bit / 64] |= uint64_t{1} << (bit % 64);
    }
    bool MayHave(const void* key) const {
        const size_t bit = Bit(key);
        return (words_[bit / 64] >> (bit % 64)) & 1;
    }
    void Clear() { words_.fill(0); }

private:
    static constexpr int kBits = 10;
    // Fibonacci hashing: the top bits of the address times 2^64 over the golden ratio.
    static size_t Bit(const void* key) {
        return static_cast<size_t>((reinterpret_cast<uintptr_t>(key) * 0x9E3779B97F4A7C15ULL) >>
                                   (64 - kBits));
    }
    std::array<uint64_t, (1 << kBits) / 64> words_{};
};

class TweenRunner : public Service {
public:
    explicit TweenRunner(Engine& engine);
    ~TweenRunner() override;
    // The runner of the current engine, created on first use.
    static TweenRunner& Current() {
        Engine& engine = Engine::Current();
        if (!last_ || &last_->engine_ != &engine) last_ = &engine.GetService<TweenRunner>();
        return *last_;
    }

    void Add(TweenPtr tween) {
        tween->AddTargetKeys(targetKeys_);
        tweens_.push_back(std::move(tween));
    }
    // A tween of the list was given the target `key`.
    void NoteTarget(const void* key) { targetKeys_.Add(key); }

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
        // Most keys asked about (a square's images when it redraws) have nothing running: no scan then.
        if (!key || !targetKeys_.MayHave(key)) return 0;
        int count = 0;
        ForEachLive([&](Tween& tween) {
            if ((tween.target_.key == key || (tween.nests_ && tween.Targets(key))) && f(tween)) ++count;
        });
        return count;
    }

private:
    // Advances every tween that was live when the phase began, then drops the dead and the nested.
    void Update();

    // The runner Current last found (every tween made or killed asks for it); cleared when it goes.
    static inline TweenRunner* last_ = nullptr;

    Engine& engine_;
    std::vector<TweenPtr> tweens_;
    // Tweens leaving the list, held until the list is whole again (their destructors may run game code).
    std::vector<TweenPtr> leaving_;
    // Every key a tween of the list, or one nested in it, targets (and some it no longer does): marked as
    // tweens join or change target, worked out again from the list after each update.
    TargetKeys targetKeys_;
};

}  // namespace engine
