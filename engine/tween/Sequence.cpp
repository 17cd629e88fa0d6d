/*
 * Plays a timeline of nested tweens and callbacks as if it were one tween. The building calls keep
 * the items sorted by start time and stretch the duration to cover them, until the sequence starts
 * or ends. After that a seek passes through ApplyAt, ApplyForward, RunLoop and Walk, which turn
 * play time into a loop, then into eased time within that loop, then into a local time for each
 * item. Nested tweens take their time from the sequence and die with it.
 */
#include <algorithm>

#include "engine/core/Isolation.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/TweenTime.h"

namespace engine {

Sequence::Sequence() {
    // Replaces the OutQuad default of Tween, which would bend the timing of everything inside.
    ease_ = Ease::Linear;
    nests_ = true;
}

Sequence::~Sequence() {
    // Tweens inside may outlive the sequence through handles: they end with it, and no longer point at it.
    for (auto& item : items_)
        if (item.tween) {
            item.tween->parent_ = nullptr;
            item.tween->active_ = false;
            item.tween->playing_ = false;
        }
}

SequencePtr Sequence::Self() {
    return std::static_pointer_cast<Sequence>(shared_from_this());
}

double Sequence::Span(const Tween& tween) {
    // With a delay of 0.5 and two loops of 1 second this is 2.5.
    return tween.delay_ + tween.TotalLength();
}

// ---- building ---------------------------------------------------------------------------------

bool Sequence::AcceptsCallback() {
    if (started_ || !active_) {
        Log::Warning("Nothing can be added to a sequence once it has started or ended");
        return false;
    }
    return true;
}

bool Sequence::Accepts(const TweenPtr& tween) {
    if (!AcceptsCallback()) return false;
    if (!tween) {
        Log::Warning("A missing tween can't be added to a sequence");
        return false;
    }
    if (!tween->active_ || tween->parent_ || tween->started_) {
        Log::Warning("A tween can join one sequence only, before it has started playing");
        return false;
    }
    // Climbs through the enclosing sequences too: adding one of them here would make a ring of
    // owners, and walks over the items would never end.
    for (const Tween* up = this; up; up = up->parent_)
        if (up == tween.get()) {
            Log::Warning("A sequence can't be added to itself");
            return false;
        }
    // An infinite span would leave no usable start time for whatever is appended next.
    if (tween->loops_ < 0) {
        Log::Warning("An endless tween inside a sequence plays once");
        tween->loops_ = 1;
    }
    return true;
}

void Sequence::Place(double at, TweenPtr tween, std::function<void()> callback, bool atFront) {
    at = std::max(0.0, at);
    // Items stay sorted by start; among equal starts, in the order they were added.
    auto position = atFront ? items_.begin()
                            : std::upper_bound(items_.begin(), items_.end(), at,
                                               [](double t, const Item& item) { return t < item.start; });
    double end = at;
    if (tween) {
        // The span has to be read here, before the tween is moved into its item below.
        tween->parent_ = this;
        end += Span(*tween);
    }
    items_.insert(position, Item{at, std::move(tween), std::move(callback)});
    // An item that ends inside the sequence leaves the length alone: 0.5 seconds placed at 1 in a
    // 3 second sequence keeps it at 3.
    duration_ = static_cast<float>(std::max<double>(duration_, end));
}

void Sequence::Shift(double seconds) {
    for (auto& item : items_) item.start += seconds;
    lastTweenStart_ += seconds;
    duration_ = static_cast<float>(duration_ + seconds);
}

SequencePtr Sequence::Append(TweenPtr tween) {
    if (Accepts(tween)) {
        // Taken before Place raises duration_, so that a following Join starts beside this tween.
        // After appending 1 and then 2 seconds, the last start is 1 and the length 3. Intervals
        // and callbacks appended later don't move it.
        lastTweenStart_ = duration_;
        Place(duration_, std::move(tween), nullptr);
    }
    return Self();
}

SequencePtr Sequence::Join(TweenPtr tween) {
    if (Accepts(tween)) Place(lastTweenStart_, std::move(tween), nullptr);
    return Self();
}

SequencePtr Sequence::Insert(float atSeconds, TweenPtr tween) {
    if (Accepts(tween)) {
        lastTweenStart_ = std::max(0.0f, atSeconds);
        Place(atSeconds, std::move(tween), nullptr);
    }
    return Self();
}

SequencePtr Sequence::Prepend(TweenPtr tween) {
    if (Accepts(tween)) {
        // The others move first, which opens a gap at 0 exactly as long as the new tween, its
        // delay included.
        Shift(Span(*tween));
        lastTweenStart_ = 0;
        Place(0, std::move(tween), nullptr, true);
    }
    return Self();
}

SequencePtr Sequence::AppendInterval(float seconds) {
    // Adds no item: only the length grows, and the next Append starts from there.
    if (AcceptsCallback()) duration_ += std::max(0.0f, seconds);
    return Self();
}

SequencePtr Sequence::PrependInterval(float seconds) {
    if (AcceptsCallback()) Shift(std::max(0.0f, seconds));
    return Self();
}

SequencePtr Sequence::AppendCallback(std::function<void()> callback) {
    if (AcceptsCallback()) Place(duration_, nullptr, std::move(callback));
    return Self();
}

SequencePtr Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    if (AcceptsCallback()) Place(atSeconds, nullptr, std::move(callback));
    return Self();
}

// ---- playing ----------------------------------------------------------------------------------

void Sequence::Startup() {
    // Settings changed on an item after it was added count from here on.
    for (auto& item : items_)
        if (item.tween)
            duration_ = static_cast<float>(std::max<double>(duration_, item.start + Span(*item.tween)));
}

// Going back means a silent return to the start and then a replay from 0 up to the wanted time.
void Sequence::ApplyAt(double from, double to, bool silent) {
    if (to < from) {
        Rewind();
        if (to <= 0) return;
        from = 0;
    }
    ApplyForward(from, to, silent);
}

void Sequence::ApplyForward(double from, double to, bool silent) {
    // With no length there is no loop to locate, and RunLoop would divide by zero when eased; all
    // items sit at 0 and are walked once.
    if (duration_ <= 0) {
        Walk(0, silent);
        return;
    }
    int fromLoop, toLoop;
    double fromPosition, toPosition;
    Locate(from, fromLoop, fromPosition);
    Locate(to, toLoop, toPosition);
    if (fromLoop == toLoop) {
        RunLoop(toLoop, toPosition, silent);
        return;
    }
    // Finish the current loop, then play every loop passed on the way, so their callbacks are sent.
    RunLoop(fromLoop, duration_, silent);
    for (int loop = fromLoop + 1; loop <= toLoop && IsLive(); ++loop) {
        // A ping-pong loop goes on from where the last one ended. The other types, Incremental
        // included, start over from the first values, and the rewind lets callbacks be sent again.
        if (loopType_ != LoopType::Yoyo) Rewind();
        RunLoop(loop, loop == toLoop ? toPosition : duration_, silent);
    }
}

void Sequence::RunLoop(int loop, double position, bool silent) {
    double d = duration_;
    // Odd loops are mirrored before easing, so they retrace the same curve: 0.5 seconds into loop
    // 1 of a 2 second sequence is time 1.5.
    double t = loopType_ == LoopType::Yoyo && (loop & 1) ? d - position : position;
    if (ease_ != Ease::Linear) t = Evaluate(ease_, static_cast<float>(t / d)) * d;
    Walk(t, silent);
}

void Sequence::Walk(double to, bool silent) {
    double from = seqTime_;
    seqTime_ = to;
    if (to >= from) {
        // A callback may kill the sequence midway, hence the check before each item. The list
        // can't change under the loop, as adding is refused once the sequence has started.
        for (size_t i = 0; i < items_.size() && IsLive(); ++i) {
            Item& item = items_[i];
            if (item.start > to + kTweenTimeEpsilon) break;
            if (item.tween) {
                SeekNested(*item.tween, to - item.start, silent);
            } else if (!silent && item.callback && item.start > from + kTweenTimeEpsilon) {
                // Sent when its start is after the last shown time and not after the new one. A
                // callback at 0.5 goes out on the step from 0.4 to 0.5, and not again on the step
                // that leaves 0.5.
                Guarded("sequence callback", item.callback);
            }
        }
        return;
    }
    // Backwards (a ping-pong loop): latest items first.
    for (size_t i = items_.size(); i-- > 0 && IsLive();) {
        Item& item = items_[i];
        if (item.tween) {
            // A tween that never started has changed nothing, so there is nothing to take back.
            if (item.tween->started_) SeekNested(*item.tween, to - item.start, silent);
        } else if (!silent && item.callback && item.start < from - kTweenTimeEpsilon &&
                   item.start >= to - kTweenTimeEpsilon) {
            Guarded("sequence callback", item.callback);
        }
    }
}

void Sequence::Rewind() {
    for (size_t i = items_.size(); i-- > 0 && IsLive();) {
        Item& item = items_[i];
        if (item.tween && item.tween->started_) SeekNested(*item.tween, 0, true);
    }
    // Lies before 0, so that a callback placed at 0 counts as passed in the next walk.
    seqTime_ = -1;
}

// `local` counts from the item's start and includes its delay. For an item at 1 with a delay of
// 0.5, sequence time 2 gives local 1 and play 0.5.
void Sequence::SeekNested(Tween& tween, double local, bool silent) {
    double play = local - tween.delay_;
    if (!tween.started_) {
        // A silent seek never starts a tween: that would read start values and send OnStart.
        if (silent || play < -kTweenTimeEpsilon) return;
        tween.delayElapsed_ = tween.delay_;
        tween.BeginPlay();
        if (!IsLive()) return;
        tween.SeekTo(std::max(0.0, play), false);
        return;
    }
    double total = tween.TotalLength();
    play = std::clamp(play, 0.0, total);
    if (play >= total - kTweenTimeEpsilon) play = total;
    // Finished or waiting items stop here, so they get no update or callback on every frame. The
    // exact comparison works because the end was snapped to `total` above.
    if (play == tween.elapsed_) return;
    tween.SeekTo(play, silent);
}

// ---- targets and death ------------------------------------------------------------------------

bool Sequence::TargetsAlive() const {
    // One lost target anywhere inside is enough to end the whole sequence.
    if (!target_.alive()) return false;
    for (auto& item : items_)
        if (item.tween && !item.tween->TargetsAlive()) return false;
    return true;
}

bool Sequence::Targets(const void* key) const {
    if (target_.key == key) return true;
    for (auto& item : items_)
        if (item.tween && item.tween->Targets(key)) return true;
    return false;
}

void Sequence::AddTargetKeys(TargetKeys& keys) const {
    keys.Add(target_.key);
    for (auto& item : items_)
        if (item.tween) item.tween->AddTargetKeys(keys);
}

void Sequence::OnDie() {
    // The nested tweens send their own OnKill here, before the sequence sends its own.
    for (auto& item : items_)
        if (item.tween) item.tween->Die();
}

void Sequence::ReleaseCallbacks() {
    Tween::ReleaseCallbacks();
    for (auto& item : items_) {
        item.callback = nullptr;
        if (item.tween) item.tween->ReleaseCallbacks();
    }
}

}  // namespace engine
