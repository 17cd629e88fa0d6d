/*
 * Carries a tween through its life: waiting out the delay, reading start values, playing,
 * completing and dying. Advance feeds in frame time and control calls jump; both go through
 * SeekTo, which shows the new state with ApplyAt, then updates the counters and sends callbacks. A
 * callback may kill, restart or move the very tween that sent it, so the code checks its state
 * again before going on. Control calls do nothing on a tween inside a sequence.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Isolation.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/TweenTime.h"

namespace engine {

TweenTarget TweenTarget::Of(const Transform& transform) {
    Object* owner = transform.gameObject();
    // Without an owner there is no life to watch, and the target counts as alive.
    return {&transform, owner ? owner->life() : nullptr};
}

Tween::Tween() = default;

// ---- settings ---------------------------------------------------------------------------------

TweenPtr Tween::SetDelay(float seconds) {
    delay_ = seconds > 0 ? seconds : 0;
    return shared_from_this();
}

TweenPtr Tween::SetEase(Ease ease) {
    ease_ = ease;
    return shared_from_this();
}

TweenPtr Tween::SetLoops(int loops, LoopType type) {
    // 0 plays once, like 1; every negative count is endless.
    loops_ = loops < 0 ? -1 : std::max(loops, 1);
    loopType_ = type;
    return shared_from_this();
}

TweenPtr Tween::SetRelative(bool relative) {
    relative_ = relative;
    return shared_from_this();
}

TweenPtr Tween::SetTarget(TweenTarget target) {
    target_ = std::move(target);
    // Tweens live only while an engine does; its runner is the one holding this tween.
    if (Engine::HasCurrent()) TweenRunner::Current().NoteTarget(target_.key);
    return shared_from_this();
}

TweenPtr Tween::SetAutoKill(bool autoKill) {
    autoKill_ = autoKill;
    return shared_from_this();
}

TweenPtr Tween::OnStart(Callback<void()> callback) {
    onStart_ = std::move(callback);
    return shared_from_this();
}

TweenPtr Tween::OnUpdate(Callback<void()> callback) {
    onUpdate_ = std::move(callback);
    return shared_from_this();
}

TweenPtr Tween::OnStepComplete(Callback<void()> callback) {
    onStepComplete_ = std::move(callback);
    return shared_from_this();
}

TweenPtr Tween::OnComplete(Callback<void()> callback) {
    onComplete_ = std::move(callback);
    return shared_from_this();
}

TweenPtr Tween::OnKill(Callback<void()> callback) {
    onKill_ = std::move(callback);
    return shared_from_this();
}

// ---- time -------------------------------------------------------------------------------------

double Tween::TotalLength() const {
    int loops = EffectiveLoops();
    // Tested before the endless case, so an endless tween of no length has length 0 and can
    // complete, where infinity would never be reached.
    if (duration_ <= 0) return 0;
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return static_cast<double>(duration_) * loops;
}

void Tween::Locate(double elapsed, int& loop, double& position) const {
    int loops = EffectiveLoops();
    double d = duration_;
    if (d <= 0) {
        loop = std::max(loops, 1) - 1;
        position = 0;
        return;
    }
    // At the very end the division would name a loop that doesn't exist. With three loops of 1
    // second, 3 gives loop 2 at position 1, not loop 3 at 0.
    if (loops >= 0 && elapsed >= d * loops) {
        loop = loops - 1;
        position = d;
        return;
    }
    // Most frames stay in the loop the last one was in, and need no division.
    double loopStart = completedLoops_ * d;
    // Time that falls short of a loop boundary by rounding alone counts as the next loop. The
    // position would then be slightly negative, which the clamp below turns into 0.
    double shifted = elapsed + kTweenTimeEpsilon;
    if (shifted >= loopStart && shifted < loopStart + d)
        loop = completedLoops_;
    else
        loop = static_cast<int>(std::floor(shifted / d));
    position = std::clamp(elapsed - loop * d, 0.0, d);
}

// Counts finished loops, so unlike Locate it gives the full count at the end: with three loops of
// 1 second, 2.5 gives 2 and 3 gives 3.
int Tween::LoopsAt(double elapsed) const {
    int loops = EffectiveLoops();
    if (duration_ <= 0 || (loops >= 0 && elapsed >= static_cast<double>(duration_) * loops))
        return std::max(loops, 1);
    int loop;
    double position;
    Locate(elapsed, loop, position);
    return loop;
}

bool Tween::IsLive() const {
    const Tween* root = this;
    while (root->parent_) root = root->parent_;
    // Only the outermost tween's flag counts; a nested tween is as alive as the sequence that
    // plays it.
    return root->active_;
}

bool Tween::Controllable() const {
    return active_ && !parent_;
}

// ---- the machinery ----------------------------------------------------------------------------

void Tween::Advance(double dt) {
    // Comes before the pause check, so a paused tween also ends with its target.
    if (!TargetsAlive()) {
        Die();
        return;
    }
    if (!playing_ || complete_) return;
    if (delayElapsed_ < delay_) {
        delayElapsed_ += dt;
        if (delayElapsed_ + kTweenTimeEpsilon < delay_) return;
        // The part of the frame left over after the delay is played at once: with a delay of 0.5,
        // 0.4 waited and a frame of 0.2, play begins 0.1 in.
        dt = std::max(0.0, delayElapsed_ - delay_);
        delayElapsed_ = delay_;
    }
    if (!started_) {
        BeginPlay();
        // OnStart may have killed the tween.
        if (!active_) return;
    }
    SeekTo(elapsed_ + dt, false);
}

namespace {
// Runs a callback held in `slot`. The callback may set a new one on its own tween, which assigns that
// slot: so it runs from a local copy of the function, and goes back only if nothing replaced it.
void Fire(const char* where, Callback<void()>& slot) {
    Callback<void()> running = std::move(slot);
    slot = nullptr;
    Guarded(where, running);
    if (!slot) slot = std::move(running);
}
}  // namespace

void Tween::BeginPlay() {
    // Set first, so that an OnStart callback calling Goto or Complete doesn't begin the tween a
    // second time.
    started_ = true;
    Guarded("tween start", [&] { Startup(); });
    if (onStart_) Fire("tween OnStart", onStart_);
}

void Tween::SeekTo(double to, bool silent) {
    double total = TotalLength();
    if (to < 0) to = 0;
    // Snaps to the exact end, so rounding can't put completion off by a frame. An endless tween
    // has an infinite total and never gets here.
    if (to >= total - kTweenTimeEpsilon) to = total;
    double from = elapsed_;
    unsigned epoch = ++seekEpoch_;
    // Whether a callback ended this seek: killed the tween, or restarted or moved it.
    auto interrupted = [&] { return !IsLive() || epoch != seekEpoch_; };

    Guarded("tween update", [&] { ApplyAt(from, to, silent); });
    // The fields below must stay untouched now: a seek made by the callback has already written
    // newer values.
    if (interrupted()) return;
    elapsed_ = to;
    int loopsBefore = completedLoops_;
    completedLoops_ = LoopsAt(to);
    // Moving back from the end lets the completion be sent again later.
    if (to < from) complete_ = false;
    bool reachedEnd = to >= total;
    if (silent) {
        // Recorded without being sent, and a later seek to the same end doesn't send it either.
        complete_ = complete_ || reachedEnd;
        return;
    }
    if (onUpdate_) {
        Fire("tween OnUpdate", onUpdate_);
        if (interrupted()) return;
    }
    // One call for each loop passed: from 0.5 to 2.5 with 1 second loops makes two. Moving
    // backwards makes none.
    for (int loop = loopsBefore; loop < completedLoops_ && onStepComplete_; ++loop) {
        Fire("tween OnStepComplete", onStepComplete_);
        if (interrupted()) return;
    }
    if (reachedEnd && !complete_) {
        // Set before the callback, so a Complete called from it returns at once.
        complete_ = true;
        if (onComplete_) {
            Fire("tween OnComplete", onComplete_);
            if (interrupted()) return;
        }
        // A nested tween stays after completing, since its sequence may rewind it for another
        // loop.
        if (autoKill_ && !parent_) Die();
    }
}

void Tween::Die() {
    if (!active_) return;
    // Cleared before anything is called, so a Die reached again from OnDie or OnKill returns and
    // OnKill is sent once.
    active_ = false;
    playing_ = false;
    OnDie();
    if (onKill_) Fire("tween OnKill", onKill_);
}

void Tween::ReleaseCallbacks() {
    onStart_ = nullptr;
    onUpdate_ = nullptr;
    onStepComplete_ = nullptr;
    onComplete_ = nullptr;
    onKill_ = nullptr;
}

// ---- control ----------------------------------------------------------------------------------

void Tween::Play() {
    if (Controllable()) playing_ = true;
}

void Tween::Pause() {
    if (Controllable()) playing_ = false;
}

void Tween::Restart(bool includeDelay) {
    if (!Controllable()) return;
    if (!TargetsAlive()) {
        Die();
        return;
    }
    // Forgets an end set by Complete, which makes an endless tween endless again.
    finishLoops_ = -1;
    // Back to the start values, without callbacks; OnStart was sent once and is not sent again.
    if (started_) SeekTo(0, true);
    ++seekEpoch_;
    // Needed even after the seek: for a tween of no length, a silent seek to 0 marks it complete
    // and counts its loops as done.
    elapsed_ = 0;
    completedLoops_ = 0;
    complete_ = false;
    delayElapsed_ = includeDelay ? 0 : delay_;
    playing_ = true;
}

void Tween::Kill(bool complete) {
    if (!Controllable()) return;
    if (complete) Complete();
    // Does nothing if completing has already killed the tween.
    Die();
}

void Tween::Complete() {
    if (!Controllable()) return;
    if (!TargetsAlive()) {
        Die();
        return;
    }
    if (complete_) return;
    delayElapsed_ = delay_;
    if (!started_) {
        BeginPlay();
        if (!active_) return;
    }
    // Gives an endless tween a finite length for the seek below: with two 1 second loops done, it
    // ends at 3.
    if (loops_ < 0) finishLoops_ = completedLoops_ + 1;
    SeekTo(TotalLength(), false);
}

void Tween::Goto(float seconds, bool andPlay) {
    if (!Controllable()) return;
    if (!TargetsAlive()) {
        Die();
        return;
    }
    delayElapsed_ = delay_;
    finishLoops_ = -1;
    if (!started_) {
        BeginPlay();
        if (!active_) return;
    }
    SeekTo(std::max(0.0f, seconds), false);
    // Reaching the end may have killed the tween, and a dead one must not be marked as playing.
    if (active_) playing_ = andPlay;
}

// ---- queries ----------------------------------------------------------------------------------

bool Tween::IsActive() const {
    return IsLive();
}

bool Tween::IsPlaying() const {
    const Tween* root = this;
    while (root->parent_) root = root->parent_;
    // A nested tween answers for its outermost sequence, even while its own turn hasn't come.
    return root->active_ && root->playing_ && !root->complete_;
}

bool Tween::IsComplete() const {
    return !IsLive() || complete_;
}

float Tween::Duration(bool includeLoops) const {
    return includeLoops ? static_cast<float>(TotalLength()) : duration_;
}

float Tween::Elapsed(bool includeLoops) const {
    if (includeLoops) return static_cast<float>(elapsed_);
    int loop;
    double position;
    // At the end of the last loop this gives the full loop length, not 0.
    Locate(elapsed_, loop, position);
    return static_cast<float>(position);
}

int Tween::CompletedLoops() const {
    return completedLoops_;
}

const TweenTarget& Tween::target() const {
    return target_;
}

void Tween::AddTargetKeys(TargetKeys& keys) const {
    keys.Add(target_.key);
}

}  // namespace engine
