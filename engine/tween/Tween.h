// Value animations ("tweens"): a value on a target moved over time, alone or in sequences.
//
//   Tweens::Scale(object->transform, {2, 2, 1}, 0.25f)->SetLoops(2, LoopType::Yoyo)->OnComplete([] { ... });
//
// A tween plays as soon as it is made and is advanced once per frame in the engine's animation phase,
// on scaled time. Nothing changes until its first update, in the first animation phase after it is made
// (a tween made inside that phase, by a callback, waits for the next frame's); its start values are read
// then, after its delay, so steps queued on one property start where the previous one ended. It kills
// itself when it completes (unless told otherwise) and when its target is destroyed; both send its kill
// notification. Handles to a dead tween stay safe: every call on it does
// nothing and every query answers as for a finished tween.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace engine {

class TargetKeys;
class Transform;
class Tween;
class Sequence;
using TweenPtr = std::shared_ptr<Tween>;
using SequencePtr = std::shared_ptr<Sequence>;

enum class LoopType {
    // Each loop starts again from the start value.
    Restart,
    // Every other loop plays backwards ("ping-pong").
    Yoyo,
    // Each loop starts where the previous one ended.
    Incremental,
};

// What a tween animates: the identity that per-target control matches on, and the life that ends
// the tween when its owner is destroyed. A tween without a target never dies of it.
struct TweenTarget {
    const void* key = nullptr;
    std::shared_ptr<LifeToken> life;

    static TweenTarget Of(const Transform& transform);
    static TweenTarget Of(const Lifetime& owner) { return {&owner, owner.life()}; }
    // Components are keyed by their own address, so Tweens::Kill(component) finds their tweens.
    static TweenTarget Of(const Component& owner) { return {static_cast<const void*>(&owner), owner.life()}; }
    bool alive() const { return !life || life->alive; }
};

class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween() = default;

    // ---- settings; each returns the tween itself for chaining
    // Waits this long before the first loop; applied once, also for endless loops.
    TweenPtr SetDelay(float seconds);
    TweenPtr SetEase(Ease ease);
    // loops: how many times it plays (-1: endlessly).
    TweenPtr SetLoops(int loops, LoopType type = LoopType::Restart);
    // The end value is taken as an offset from the start value.
    TweenPtr SetRelative(bool relative = true);
    TweenPtr SetTarget(TweenTarget target);
    // Whether the tween is killed when it completes (the default) or stays, complete, until killed.
    TweenPtr SetAutoKill(bool autoKill);
    TweenPtr OnStart(Callback<void()> callback);
    TweenPtr OnUpdate(Callback<void()> callback);
    // After each loop, the last one included.
    TweenPtr OnStepComplete(Callback<void()> callback);
    TweenPtr OnComplete(Callback<void()> callback);
    // When the tween ends for good, whether it completed or was killed.
    TweenPtr OnKill(Callback<void()> callback);

    // ---- control
    void Play();
    void Pause();
    // Back to the start (delay included unless told otherwise) and playing.
    void Restart(bool includeDelay = true);
    // Ends the tween; with complete, it first jumps to its end and sends its completion.
    void Kill(bool complete = false);
    // Jumps to the end and sends the completion (an endless tween: to the end of its current loop).
    void Complete();
    // Jumps to `seconds` of play (loops included, delay excluded) and plays on when asked.
    void Goto(float seconds, bool andPlay = false);

    // ---- queries
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    // One loop's length, or all loops' (endless: infinity); the delay is not counted.
    float Duration(bool includeLoops = true) const;
    // Time played, loops included or only within the current loop; the delay is not counted.
    float Elapsed(bool includeLoops = true) const;
    int CompletedLoops() const;
    const TweenTarget& target() const;

protected:
    Tween();

    // ---- the library's machinery (engine/tween only)
    friend class Sequence;
    friend class Tweens;
    friend class TweenRunner;
    // Makes a tween of kind T on `target` and hands it to the runner.
    template <class T, class... Args>
    friend std::shared_ptr<T> MakeTween(TweenTarget target, Args&&... args);

    // Reads the start values; called once, when the tween first plays (after its delay).
    virtual void Startup() {}
    // Shows the state at `to` seconds of play (loops included), coming from `from`. Silent: no callbacks.
    virtual void ApplyAt(double from, double to, bool silent) = 0;
    // Whether every target the tween touches still exists.
    virtual bool TargetsAlive() const { return target_.alive(); }
    // Whether the tween (or, for a sequence, anything inside it) animates the target `key`.
    virtual bool Targets(const void* key) const { return target_.key == key; }
    // Adds every key Targets answers yes for.
    virtual void AddTargetKeys(TargetKeys& keys) const;
    virtual void OnDie() {}
    // Drops every callback a dead tween holds, so captures that point back at it are freed.
    virtual void ReleaseCallbacks();

    // One frame of `dt` seconds, for a tween at the top level.
    void Advance(double dt);
    // Moves to `elapsed` seconds of play and sends the callbacks that passes (unless silent).
    void SeekTo(double elapsed, bool silent);
    // Captures the start values and sends OnStart.
    void BeginPlay();
    // Ends the tween for good and sends OnKill.
    void Die();
    // The loop that `elapsed` falls in and the seconds into it (the end of the last loop at the end).
    void Locate(double elapsed, int& loop, double& position) const;
    int LoopsAt(double elapsed) const;
    int EffectiveLoops() const { return finishLoops_ >= 0 ? finishLoops_ : loops_; }
    double TotalLength() const;
    // Alive, through its sequence when it is inside one.
    bool IsLive() const;
    // Control calls work on top-level tweens only: a tween inside a sequence plays as the sequence does.
    bool Controllable() const;

    // The state every frame reads comes first, so that one tween's update touches few cache lines.
    double delayElapsed_ = 0;
    double elapsed_ = 0;
    // The sequence that owns this tween, if any.
    Tween* parent_ = nullptr;
    float delay_ = 0;
    float duration_ = 0;
    // -1: endless.
    int loops_ = 1;
    // Set by Complete on an endless tween: the loop count it ends at.
    int finishLoops_ = -1;
    int completedLoops_ = 0;
    // Bumped by every seek: a callback that restarts or moves its own tween ends the seek that called it.
    unsigned seekEpoch_ = 0;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Ease::OutQuad;
    bool relative_ = false;
    bool autoKill_ = true;
    bool active_ = true;
    bool playing_ = true;
    bool started_ = false;
    bool complete_ = false;
    // A sequence: it may animate targets other than its own, through the tweens inside it.
    bool nests_ = false;
    TweenTarget target_;
    Callback<void()> onUpdate_, onStart_, onStepComplete_, onComplete_, onKill_;
};

class Sequence : public Tween {
public:
    // Adds at the end of what is in the sequence.
    SequencePtr Append(TweenPtr tween);
    // Adds at the start time of the last added item, side by side with it.
    SequencePtr Join(TweenPtr tween);
    // Adds at a fixed time.
    SequencePtr Insert(float atSeconds, TweenPtr tween);
    // Adds at the start, moving everything else later.
    SequencePtr Prepend(TweenPtr tween);
    SequencePtr AppendInterval(float seconds);
    SequencePtr PrependInterval(float seconds);
    SequencePtr AppendCallback(std::function<void()> callback);
    SequencePtr InsertCallback(float atSeconds, std::function<void()> callback);

    Sequence();
    ~Sequence() override;

private:
    // A nested tween or a callback, placed at `start` seconds of one loop of the sequence.
    struct Item {
        double start;
        TweenPtr tween;
        std::function<void()> callback;
    };

    void Startup() override;
    void ApplyAt(double from, double to, bool silent) override;
    bool TargetsAlive() const override;
    bool Targets(const void* key) const override;
    void AddTargetKeys(TargetKeys& keys) const override;
    void OnDie() override;
    void ReleaseCallbacks() override;

    SequencePtr Self();
    bool Accepts(const TweenPtr& tween);
    bool AcceptsCallback();
    void Place(double at, TweenPtr tween, std::function<void()> callback, bool atFront = false);
    void Shift(double seconds);
    // The seconds an item takes inside the sequence: its delay and all its loops.
    static double Span(const Tween& tween);
    void ApplyForward(double from, double to, bool silent);
    void RunLoop(int loop, double position, bool silent);
    // Brings every item to the sequence's own time `to`, sending the callbacks passed on the way.
    void Walk(double to, bool silent);
    // Every started item back to its start, latest first, so the earliest start values win.
    void Rewind();
    void SeekNested(Tween& tween, double local, bool silent);

    std::vector<Item> items_;
    double lastTweenStart_ = 0;
    // The sequence's own (eased) time last shown in the current loop; -1 before the loop's first step.
    double seqTime_ = -1;
};

enum class RotateMode {
    // The shortest way to the end angles.
    Fast,
    // The whole way to the end angles, past full turns.
    FastBeyond360,
};

enum class PathType { Linear, CatmullRom };

// Making tweens, and controlling them by target or all at once. Tweens on user-interface elements
// (alpha, colour, fill amount, group alpha, size) are made by engine/ui with To and a component target.
class Tweens {
public:
    // A value reached through a getter and a setter.
    static TweenPtr To(std::function<float()> get, std::function<void(float)> set, float end, float duration);
    static TweenPtr To(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float duration);
    static TweenPtr To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, float duration);
    static TweenPtr To(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration);
    // A plain value from `from` to `to`, handed to `update` every frame.
    static TweenPtr Float(float from, float to, float duration, std::function<void(float)> update);

    // Placement. Each targets the transform (TweenTarget::Of(transform)).
    static TweenPtr Move(Transform& t, Vec3 world, float duration);
    static TweenPtr LocalMove(Transform& t, Vec3 local, float duration);
    // Relative moves that add up: several can run on one object at once.
    static TweenPtr BlendableMoveBy(Transform& t, Vec3 byWorld, float duration);
    static TweenPtr BlendableLocalMoveBy(Transform& t, Vec3 byLocal, float duration);
    static TweenPtr Scale(Transform& t, Vec3 scale, float duration);
    static TweenPtr Scale(Transform& t, float scale, float duration);
    static TweenPtr Rotate(Transform& t, Vec3 euler, float duration, RotateMode mode = RotateMode::Fast);
    static TweenPtr SizeDelta(Transform& t, Vec2 size, float duration);
    static TweenPtr AnchorPos(Transform& t, Vec2 anchored, float duration);
    // Jumps to `world` in `numJumps` arcs of height `power` (world units) above the straight line.
    static TweenPtr Jump(Transform& t, Vec3 world, float power, int numJumps, float duration);
    // Shakes around the start value and comes back to it. strength: largest offset; vibrato: shakes per
    // second; randomness: 0..180 degrees of turn between shakes; fadeOut: the shakes shrink to nothing.
    static TweenPtr ShakePosition(Transform& t, float duration, float strength = 1, int vibrato = 10,
                                  float randomness = 90, bool snapping = false, bool fadeOut = true);
    static TweenPtr ShakeRotation(Transform& t, float duration, float strength = 90, int vibrato = 10,
                                  float randomness = 90, bool fadeOut = true);
    static TweenPtr ShakeScale(Transform& t, float duration, float strength = 1, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
    // Through the points in world space, from the current position; closed paths return to the start.
    static TweenPtr Path(Transform& t, std::vector<Vec3> points, float duration,
                         PathType type = PathType::CatmullRom, bool closed = false);

    static SequencePtr NewSequence();

    // ---- control by target (a transform or a component); paused tweens count as tweening.
    static bool IsTweening(const void* targetKey);
    static bool IsTweening(const Transform& t);
    static int Kill(const void* targetKey, bool complete = false);
    static int Kill(const Transform& t, bool complete = false);
    static int Complete(const void* targetKey);
    static int Pause(const void* targetKey);
    static int Play(const void* targetKey);
    static int Restart(const void* targetKey);
    // Everything at once.
    static void PauseAll();
    static void PlayAll();
    static void KillAll(bool complete = false);
    // Live tweens at the top level (tweens inside sequences are counted with their sequence).
    static int ActiveCount();
};

}  // namespace engine
