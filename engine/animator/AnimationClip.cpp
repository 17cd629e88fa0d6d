/*
 * Builds clips and keeps their events sorted by time as they are added.
 */
#include "engine/animator/AnimationClip.h"

#include <algorithm>

namespace engine {

// A negative length becomes 0.
AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : name_(std::move(name)), length_(length > 0 ? length : 0), loop_(loop) {}

void AnimationClip::AddEvent(float time, std::string functionName) {
    AnimationEvent event;
    event.time = time;
    event.functionName = std::move(functionName);
    AddEvent(std::move(event));
}

void AnimationClip::AddEvent(AnimationEvent event) {
    // The upper bound puts an event after those of equal time, so simultaneous events keep the
    // order they were added in.
    auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events_.insert(at, std::move(event));
}

}  // namespace engine
