/*
 * Builds tweens of each kind, registers them with the current engine's runner, and controls
 * running ones by target key. Every factory goes through MakeTween, so a tween is in the runner's
 * list before the caller gets it and can still set options on it. The control functions walk that
 * list through ForTarget or ForEachLive, which see only live top-level tweens; a nested one is
 * reached through the tween that holds it.
 */
#include <memory>

#include "engine/core/Pool.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/Tweeners.h"

namespace engine {

// The target must be set before Add, which marks the target's keys in the runner's filter; a key
// missing there would make ForTarget skip the tween. The runner and the caller share ownership.
template <class T, class... Args>
std::shared_ptr<T> MakeTween(TweenTarget target, Args&&... args) {
    auto tween = MakePooled<T>(std::forward<Args>(args)...);
    tween->target_ = std::move(target);
    TweenRunner::Current().Add(tween);
    return tween;
}

namespace {

// These tweens start with an empty target, since a pair of functions names no object to look them
// up by.
template <class T>
TweenPtr MakeTo(std::function<T()> get, std::function<void(T)> set, T end, float duration) {
    return MakeTween<PropertyTween<T, FunctionAccess<T>>>(
        {}, FunctionAccess<T>{std::move(get), std::move(set)}, end, duration);
}

// Access comes first so that callers name only it, while T follows from the end value: Vec2 for
// sizes and anchors, Vec3 for the rest.
template <class Access, class T>
TweenPtr MakeOn(Transform& t, T end, float duration) {
    return MakeTween<PropertyTween<T, Access>>(TweenTarget::Of(t), Access{&t}, end, duration);
}

}  // namespace

// ---- making -----------------------------------------------------------------------------------

TweenPtr Tweens::To(std::function<float()> get, std::function<void(float)> set, float end, float duration) {
    return MakeTo<float>(std::move(get), std::move(set), end, duration);
}
TweenPtr Tweens::To(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float duration) {
    return MakeTo<Vec2>(std::move(get), std::move(set), end, duration);
}
TweenPtr Tweens::To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, float duration) {
    return MakeTo<Vec3>(std::move(get), std::move(set), end, duration);
}
TweenPtr Tweens::To(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration) {
    return MakeTo<Color>(std::move(get), std::move(set), end, duration);
}

TweenPtr Tweens::Float(float from, float to, float duration, std::function<void(float)> update) {
    // The getter may be null because the fixed start set below keeps Startup from reading the
    // value.
    auto tween = MakeTween<PropertyTween<float, FunctionAccess<float>>>(
        {}, FunctionAccess<float>{nullptr, std::move(update)}, to, duration);
    tween->SetFixedStart(from);
    return tween;
}

TweenPtr Tweens::Move(Transform& t, Vec3 world, float duration) {
    return MakeOn<PositionAccess>(t, world, duration);
}
TweenPtr Tweens::LocalMove(Transform& t, Vec3 local, float duration) {
    return MakeOn<LocalPositionAccess>(t, local, duration);
}
TweenPtr Tweens::BlendableMoveBy(Transform& t, Vec3 byWorld, float duration) {
    // Adds only its own progress each frame, so blended moves by 3 and by 2 running together on
    // one axis end 5 away, where two plain moves would overwrite each other.
    return MakeTween<BlendTween<PositionAccess>>(TweenTarget::Of(t), PositionAccess{&t}, byWorld, duration);
}
TweenPtr Tweens::BlendableLocalMoveBy(Transform& t, Vec3 byLocal, float duration) {
    return MakeTween<BlendTween<LocalPositionAccess>>(TweenTarget::Of(t), LocalPositionAccess{&t}, byLocal,
                                                      duration);
}
TweenPtr Tweens::Scale(Transform& t, Vec3 scale, float duration) {
    return MakeOn<ScaleAccess>(t, scale, duration);
}
TweenPtr Tweens::Scale(Transform& t, float scale, float duration) {
    return MakeOn<ScaleAccess>(t, Vec3(scale, scale, scale), duration);
}
TweenPtr Tweens::Rotate(Transform& t, Vec3 euler, float duration, RotateMode mode) {
    auto tween = MakeTween<PropertyTween<Vec3, RotationAccess>>(TweenTarget::Of(t), RotationAccess{&t}, euler,
                                                                duration);
    // From 350 to 10 degrees, Fast turns by +20 and ends at 370; other modes turn by -340. A
    // relative tween ignores this setting.
    if (mode == RotateMode::Fast) tween->SetShortestTurn();
    return tween;
}
TweenPtr Tweens::SizeDelta(Transform& t, Vec2 size, float duration) {
    return MakeOn<SizeDeltaAccess>(t, size, duration);
}
TweenPtr Tweens::AnchorPos(Transform& t, Vec2 anchored, float duration) {
    return MakeOn<AnchoredPositionAccess>(t, anchored, duration);
}
TweenPtr Tweens::Jump(Transform& t, Vec3 world, float power, int numJumps, float duration) {
    // Fewer than one jump is treated as one.
    return MakeTween<JumpTween>(TweenTarget::Of(t), t, world, power, numJumps, duration);
}
TweenPtr Tweens::ShakePosition(Transform& t, float duration, float strength, int vibrato, float randomness,
                               bool snapping, bool fadeOut) {
    return MakeTween<ShakeTween>(TweenTarget::Of(t), t, ShakeKind::Position, duration, strength, vibrato,
                                 randomness, snapping, fadeOut);
}
TweenPtr Tweens::ShakeRotation(Transform& t, float duration, float strength, int vibrato, float randomness,
                               bool fadeOut) {
    // Passes false for snapping, which only position shakes use.
    return MakeTween<ShakeTween>(TweenTarget::Of(t), t, ShakeKind::Rotation, duration, strength, vibrato,
                                 randomness, false, fadeOut);
}
TweenPtr Tweens::ShakeScale(Transform& t, float duration, float strength, int vibrato, float randomness,
                            bool fadeOut) {
    return MakeTween<ShakeTween>(TweenTarget::Of(t), t, ShakeKind::Scale, duration, strength, vibrato,
                                 randomness, false, fadeOut);
}
TweenPtr Tweens::Path(Transform& t, std::vector<Vec3> points, float duration, PathType type, bool closed) {
    // The points don't include the start: the transform's position is put in front of them when
    // the tween starts up.
    return MakeTween<PathTween>(TweenTarget::Of(t), t, std::move(points), type, closed, duration);
}

SequencePtr Tweens::NewSequence() {
    // A sequence has no target of its own here; the runner can still match it by key through the
    // tweens nested in it.
    return MakeTween<Sequence>({});
}

// ---- control ----------------------------------------------------------------------------------

bool Tweens::IsTweening(const void* targetKey) {
    // Paused tweens count too, since ForTarget checks only that a tween is live and top-level. A
    // null key gives false.
    return TweenRunner::Current().ForTarget(targetKey, [](Tween&) { return true; }) > 0;
}

bool Tweens::IsTweening(const Transform& t) {
    return IsTweening(static_cast<const void*>(&t));
}

int Tweens::Kill(const void* targetKey, bool complete) {
    // When the key belongs to a nested tween, the top-level tween holding it is killed as a whole
    // and counts once. The killed stay in the list until the next update, so killing doesn't
    // disturb the walk.
    return TweenRunner::Current().ForTarget(targetKey, [&](Tween& tween) {
        tween.Kill(complete);
        return true;
    });
}

int Tweens::Kill(const Transform& t, bool complete) {
    // The transform's address is the key.
    return Kill(static_cast<const void*>(&t), complete);
}

int Tweens::Complete(const void* targetKey) {
    return TweenRunner::Current().ForTarget(targetKey, [](Tween& tween) {
        // Returning false leaves an already completed tween out of the count.
        if (tween.complete_) return false;
        tween.Complete();
        return true;
    });
}

int Tweens::Pause(const void* targetKey) {
    return TweenRunner::Current().ForTarget(targetKey, [](Tween& tween) {
        // Only tweens that were playing are paused and counted, so a second call in a row returns
        // 0.
        if (!tween.playing_) return false;
        tween.Pause();
        return true;
    });
}

int Tweens::Play(const void* targetKey) {
    return TweenRunner::Current().ForTarget(targetKey, [](Tween& tween) {
        if (tween.playing_) return false;
        tween.Play();
        return true;
    });
}

int Tweens::Restart(const void* targetKey) {
    // Has no state check, unlike Pause and Play: each match is restarted and counted, whether
    // paused, playing or complete.
    return TweenRunner::Current().ForTarget(targetKey, [](Tween& tween) {
        tween.Restart();
        return true;
    });
}

void Tweens::PauseAll() {
    TweenRunner::Current().ForEachLive([](Tween& tween) { tween.Pause(); });
}

void Tweens::PlayAll() {
    TweenRunner::Current().ForEachLive([](Tween& tween) { tween.Play(); });
}

void Tweens::KillAll(bool complete) {
    // The walk rereads the list's size, so a tween made while this runs is killed as well.
    TweenRunner::Current().ForEachLive([&](Tween& tween) { tween.Kill(complete); });
}

int Tweens::ActiveCount() {
    // A sequence counts as one however many tweens it holds, and paused tweens are included.
    return TweenRunner::Current().CountLive();
}

}  // namespace engine
