/*
 * Turns a play time into a value on a transform, for shakes, jumps and paths. ApplyAt finds the
 * loop and the position within it, eases the fraction and hands it to the kind's ApplyValue.
 * Startup reads the transform's state and prepares what ApplyValue needs, so it has to run first.
 * Shakes and paths also build tables there, which later frames only look up.
 */
#include "engine/tween/Tweeners.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"

namespace engine {

// Uses only the end time: the value is worked out from the whole play time, not added up frame by
// frame, so a long frame loses nothing.
void Tweener::ApplyAt(double, double to, bool) {
    int loop;
    double position;
    Locate(to, loop, position);
    // A tween of no duration counts as finished, which also avoids dividing by zero.
    float fraction = duration_ > 0 ? static_cast<float>(position) / duration_ : 1.0f;
    // Odd loops run backwards: a quarter into loop 1 gives 0.75. Reversing before easing makes the
    // way back retrace the same curve.
    if (loopType_ == LoopType::Yoyo && (loop & 1)) fraction = 1 - fraction;
    ApplyValue(Evaluate(ease_, fraction), fraction, loopType_ == LoopType::Incremental ? loop : 0);
}

Vec3 ShortestTurn(Vec3 change) {
    auto shortest = [](float degrees) {
        // fmod keeps the sign and leaves less than a full turn, so one correction is enough: 270
        // becomes -90, -200 becomes 160 and 540 becomes 180.
        float d = std::fmod(degrees, 360.0f);
        if (d > 180) d -= 360;
        if (d < -180) d += 360;
        return d;
    };
    return {shortest(change.x), shortest(change.y), shortest(change.z)};
}

// ---- shakes -----------------------------------------------------------------------------------

ShakeTween::ShakeTween(Transform& t, ShakeKind kind, float duration, float strength, int vibrato,
                       float randomness, bool snapping, bool fadeOut)
    : Tweener(duration),
      t_(&t),
      kind_(kind),
      strength_(strength),
      vibrato_(vibrato),
      randomness_(std::clamp(randomness, 0.0f, 180.0f)),
      snapping_(snapping),
      fadeOut_(fadeOut) {}

void ShakeTween::Startup() {
    switch (kind_) {
        case ShakeKind::Position:
            start_ = t_->localPosition();
            break;
        case ShakeKind::Rotation:
            start_ = t_->localEulerAngles();
            break;
        case ShakeKind::Scale:
            start_ = t_->localScale();
            break;
    }
    // Vibrato is turning points per second: 10 over 0.5 s gives 5. At least 2 are needed, as the
    // last stays zero and the fade divides by count - 1.
    int count = std::max(2, static_cast<int>(std::lround(std::max(vibrato_, 1) * duration_)));
    offsets_.assign(count, Vec2{});
    // Each shake turns roughly back on the last one; randomness widens the turn away from straight back.
    float angle = Random::Range(0.0f, 360.0f);
    for (int i = 0; i + 1 < count; ++i) {
        if (i > 0) angle = angle - 180 + Random::Range(-randomness_, randomness_);
        // With 5 points the fading sizes are 1, 0.75, 0.5 and 0.25 of the strength, leading to the
        // zero at the end.
        float size = fadeOut_ ? strength_ * static_cast<float>(count - 1 - i) / static_cast<float>(count - 1)
                              : strength_;
        offsets_[i] = Vec2{std::cos(angle * kDegToRad), std::sin(angle * kDegToRad)} * size;
    }
}

void ShakeTween::ApplyValue(float eased, float, int) {
    int count = static_cast<int>(offsets_.size());
    if (count == 0) return;
    // With 5 points, eased 0.5 gives along 2.5: halfway from offsets_[1] to offsets_[2]. Eased 1
    // gives along 5, so i is held at 4 and u becomes 1, landing on the final zero offset.
    float along = std::clamp(eased, 0.0f, 1.0f) * static_cast<float>(count);
    int i = std::min(static_cast<int>(along), count - 1);
    float u = std::min(along - static_cast<float>(i), 1.0f);
    Vec2 offset = Lerp(i == 0 ? Vec2{} : offsets_[i - 1], offsets_[i], u);
    switch (kind_) {
        case ShakeKind::Position: {
            Vec3 p = start_ + Vec3(offset);
            if (snapping_) p = {std::round(p.x), std::round(p.y), p.z};
            t_->SetLocalPosition(p);
            break;
        }
        // A flat game turns about z only.
        case ShakeKind::Rotation:
            t_->SetLocalEulerAngles(start_ + Vec3(0, 0, offset.x));
            break;
        case ShakeKind::Scale:
            t_->SetLocalScale(start_ + Vec3(offset));
            break;
    }
}

// ---- jumps ------------------------------------------------------------------------------------

void JumpTween::Startup() {
    start_ = t_->position();
    to_ = relative_ ? start_ + end_ : end_;
}

void JumpTween::ApplyValue(float eased, float fraction, int loopOffset) {
    Vec3 change = to_ - start_;
    // At eased 1 the end itself is used, so rounding can't leave the object slightly off.
    Vec3 p = (eased == 1 ? to_ : start_ + change * eased) + change * static_cast<float>(loopOffset);
    // The arcs follow the clock, not the easing: a parabola in time is how a thrown thing falls.
    float phase = fraction * static_cast<float>(jumps_);
    // With 2 jumps, fraction 0.25 gives f 0.5 and the full power as height; at fraction 1, f is 0
    // and nothing is added.
    float f = phase - std::floor(phase);
    p.y += 4 * f * (1 - f) * power_;
    t_->SetPosition(p);
}

// ---- paths ------------------------------------------------------------------------------------

void PathTween::Startup() {
    nodes_.clear();
    nodes_.push_back(t_->position());
    nodes_.insert(nodes_.end(), points_.begin(), points_.end());
    if (closed_ && nodes_.size() > 1) nodes_.push_back(nodes_.front());
    lengthTo_.assign(nodes_.size(), 0.0f);
    constexpr int kSamples = 16;
    for (size_t s = 0; s + 1 < nodes_.size(); ++s) {
        float length = 0;
        if (type_ == PathType::Linear) {
            length = (nodes_[s + 1] - nodes_[s]).Length();
        } else {
            Vec3 last = nodes_[s];
            // A curve's length is approximated by 16 straight chords.
            for (int k = 1; k <= kSamples; ++k) {
                Vec3 next = PointOnSegment(s, static_cast<float>(k) / kSamples);
                length += (next - last).Length();
                last = next;
            }
        }
        lengthTo_[s + 1] = lengthTo_[s] + length;
    }
}

Vec3 PathTween::PointOnSegment(size_t s, float u) const {
    const Vec3& p1 = nodes_[s];
    const Vec3& p2 = nodes_[s + 1];
    if (type_ == PathType::Linear) return Lerp(p1, p2, u);
    size_t last = nodes_.size() - 1;
    // Open ends repeat their end point; a closed way wraps round (its last node is its first).
    const Vec3& p0 = s > 0 ? nodes_[s - 1] : (closed_ ? nodes_[last - 1] : p1);
    const Vec3& p3 = s + 2 <= last ? nodes_[s + 2] : (closed_ ? nodes_[1] : p2);
    float u2 = u * u, u3 = u2 * u;
    // Catmull-Rom spline: it passes through p1 at u = 0 and p2 at u = 1, while p0 and p3 shape the
    // tangents there.
    return (p1 * 2 + (p2 - p0) * u + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * u2 +
            (p1 * 3 - p0 - p2 * 3 + p3) * u3) *
           0.5f;
}

void PathTween::ApplyValue(float eased, float, int loopOffset) {
    if (nodes_.size() < 2) return;
    // A closed path ends where it began, so its lap offset is zero.
    Vec3 lap = (nodes_.back() - nodes_.front()) * static_cast<float>(loopOffset);
    float total = lengthTo_.back();
    // An easing that overshoots is held at the end here, and one that dips below zero is held at
    // the start further down.
    if (eased >= 1 || total <= 0) {
        t_->SetPosition(nodes_.back() + lap);
        return;
    }
    float distance = std::max(0.0f, eased) * total;
    // Finds the segment holding this distance. With lengths 0, 2, 5 and distance 3, upper_bound
    // gives index 2, so s is 1 and u is 1/3. Segments of no length are stepped over.
    size_t s = std::upper_bound(lengthTo_.begin(), lengthTo_.end(), distance) - lengthTo_.begin();
    s = std::clamp<size_t>(s, 1, nodes_.size() - 1) - 1;
    float length = lengthTo_[s + 1] - lengthTo_[s];
    float u = length > 0 ? (distance - lengthTo_[s]) / length : 1.0f;
    t_->SetPosition(PointOnSegment(s, u) + lap);
}

}  // namespace engine
