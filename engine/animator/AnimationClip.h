// An animation: keyframed tracks on named fields and named events, over a length in seconds.
//
//   auto show = std::make_shared<AnimationClip>("Show", 0.5f);
//   show->AddTrack("Panel", "transform/localScale", Curve<Vec3>{{0, {0, 0, 1}}, {0.5f, {1, 1, 1}}});
//   show->AddEvent(0.5f, "FinishUpgradeAnimation");
#pragma once

#include <string>
#include <vector>

#include "engine/animator/AnimationEvent.h"
#include "engine/animator/AnimationTrack.h"

namespace engine {

class AnimationClip {
public:
    AnimationClip(std::string name, float length, bool loop = false);

    const std::string& name() const { return name_; }
    // Seconds of one pass.
    float length() const { return length_; }
    // A looping clip starts a new pass at its end; another one holds its last pose.
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }

    template <class T>
    void AddTrack(std::string path, std::string property, Curve<T> curve) {
        tracks_.push_back({std::move(path), std::move(property), TrackCurve(std::move(curve))});
    }
    const std::vector<AnimationTrack>& tracks() const { return tracks_; }

    // Events are kept in time order; events at or past the end fire when playback reaches the end.
    void AddEvent(float time, std::string functionName);
    void AddEvent(AnimationEvent event);
    const std::vector<AnimationEvent>& events() const { return events_; }

private:
    std::string name_;
    float length_;
    bool loop_;
    std::vector<AnimationTrack> tracks_;
    std::vector<AnimationEvent> events_;
};

}  // namespace engine
