// The kinds of single tweens behind Tweens::To, Move, Scale, Shake, Jump, Path and friends.
#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace engine {

// A tween of one value: the base of every kind below. Turns the play time into an eased fraction.
class Tweener : public Tween {
public:
    explicit Tweener(float duration) { duration_ = duration > 0 ? duration : 0; }

protected:
    void ApplyAt(double from, double to, bool silent) final;
    // eased: the eased fraction of the current loop; fraction: the same before easing (both already
    // reversed on the way back of a ping-pong); loopOffset: whole loops to add (incremental loops).
    virtual void ApplyValue(float eased, float fraction, int loopOffset) = 0;
};

// ---- how a tween reads and writes its value

template <class T>
struct FunctionAccess {
    std::function<T()> get;
    std::function<void(T)> set;
    T Get() const { return get ? get() : T{}; }
    void Set(T v) const {
        if (set) set(v);
    }
};

struct PositionAccess {
    Transform* t = nullptr;
    Vec3 Get() const { return t->position(); }
    void Set(Vec3 v) const { t->SetPosition(v); }
};

struct LocalPositionAccess {
    Transform* t = nullptr;
    Vec3 Get() const { return t->localPosition(); }
    void Set(Vec3 v) const { t->SetLocalPosition(v); }
};

struct ScaleAccess {
    Transform* t = nullptr;
    Vec3 Get() const { return t->localScale(); }
    void Set(Vec3 v) const { t->SetLocalScale(v); }
};

struct RotationAccess {
    Transform* t = nullptr;
    Vec3 Get() const { return t->localEulerAngles(); }
    void Set(Vec3 v) const { t->SetLocalEulerAngles(v); }
};

struct SizeDeltaAccess {
    Transform* t = nullptr;
    Vec2 Get() const { return t->sizeDelta(); }
    void Set(Vec2 v) const { t->SetSizeDelta(v); }
};

struct AnchoredPositionAccess {
    Transform* t = nullptr;
    Vec2 Get() const { return t->anchoredPosition(); }
    void Set(Vec2 v) const { t->SetAnchoredPosition(v); }
};

// Each angle's change brought into -180..180 degrees: the short way round.
Vec3 ShortestTurn(Vec3 change);

// From the value at start (or a fixed one) to an end value (or start + end when relative).
template <class T, class Access>
class PropertyTween final : public Tweener {
public:
    PropertyTween(Access access, T end, float duration)
        : Tweener(duration), access_(std::move(access)), end_(end) {}

    void SetFixedStart(T start) {
        start_ = start;
        fixedStart_ = true;
    }
    void SetShortestTurn() { shortestTurn_ = true; }

protected:
    void Startup() override {
        if (!fixedStart_) start_ = access_.Get();
        to_ = relative_ ? start_ + end_ : end_;
        if constexpr (std::is_same_v<T, Vec3>)
            if (shortestTurn_ && !relative_) to_ = start_ + ShortestTurn(to_ - start_);
        change_ = to_ - start_;
    }
    void ApplyValue(float eased, float, int loopOffset) override {
        T value = eased == 1 ? to_ : start_ + change_ * eased;
        if (loopOffset) value = value + change_ * static_cast<float>(loopOffset);
        access_.Set(value);
    }
    void ReleaseCallbacks() override {
        Tweener::ReleaseCallbacks();
        access_ = Access{};
    }

private:
    Access access_;
    T end_;
    T start_{};
    T to_{};
    T change_{};
    bool fixedStart_ = false;
    bool shortestTurn_ = false;
};

// A relative move that adds only its own progress since the last frame, so several add up on one object.
template <class Access>
class BlendTween final : public Tweener {
public:
    BlendTween(Access access, Vec3 by, float duration) : Tweener(duration), access_(access), by_(by) {}

protected:
    void ApplyValue(float eased, float, int loopOffset) override {
        Vec3 offset = by_ * (eased + static_cast<float>(loopOffset));
        access_.Set(access_.Get() + (offset - applied_));
        applied_ = offset;
    }

private:
    Access access_;
    Vec3 by_;
    // The part of by_ already added to the value.
    Vec3 applied_{};
};

enum class ShakeKind { Position, Rotation, Scale };

// Shakes around the start value through a random run of offsets and ends on the start value.
class ShakeTween final : public Tweener {
public:
    ShakeTween(Transform& t, ShakeKind kind, float duration, float strength, int vibrato, float randomness,
               bool snapping, bool fadeOut);

protected:
    void Startup() override;
    void ApplyValue(float eased, float fraction, int loopOffset) override;

private:
    Transform* t_;
    ShakeKind kind_;
    float strength_;
    int vibrato_;
    float randomness_;
    bool snapping_;
    bool fadeOut_;
    Vec3 start_{};
    // The shake's turning points; the last one is no offset at all.
    std::vector<Vec2> offsets_;
};

// Along the straight line to the end, in arcs above it.
class JumpTween final : public Tweener {
public:
    JumpTween(Transform& t, Vec3 end, float power, int jumps, float duration)
        : Tweener(duration), t_(&t), end_(end), power_(power), jumps_(jumps < 1 ? 1 : jumps) {}

protected:
    void Startup() override;
    void ApplyValue(float eased, float fraction, int loopOffset) override;

private:
    Transform* t_;
    Vec3 end_;
    float power_;
    int jumps_;
    Vec3 start_{};
    Vec3 to_{};
};

// Through points at an even speed along the way.
class PathTween final : public Tweener {
public:
    PathTween(Transform& t, std::vector<Vec3> points, PathType type, bool closed, float duration)
        : Tweener(duration), t_(&t), points_(std::move(points)), type_(type), closed_(closed) {}

protected:
    void Startup() override;
    void ApplyValue(float eased, float fraction, int loopOffset) override;

private:
    Vec3 PointOnSegment(size_t segment, float u) const;

    Transform* t_;
    std::vector<Vec3> points_;
    PathType type_;
    bool closed_;
    // The whole way: the start, the points, and the start again when closed.
    std::vector<Vec3> nodes_;
    // Length of the way up to the start of each segment, and the whole length last.
    std::vector<float> lengthTo_;
};

}  // namespace engine
