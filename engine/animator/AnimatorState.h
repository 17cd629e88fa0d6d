// One state of a state machine: the clip it plays, at what speed, and its ways out.
#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/animator/AnimationClip.h"
#include "engine/animator/AnimatorTransition.h"

namespace engine {

class AnimatorState {
public:
    AnimatorState(std::string name, std::shared_ptr<const AnimationClip> clip)
        : name_(std::move(name)), clip_(std::move(clip)) {}

    const std::string& name() const { return name_; }
    // May be none: an empty state of no length.
    const AnimationClip* clip() const { return clip_.get(); }
    float length() const { return clip_ ? clip_->length() : 0; }
    bool loop() const { return clip_ && clip_->loop(); }

    // Multiplies the animator's speed while this state plays.
    float speed = 1;

    // Transitions are tested in the order they were added; the reference stays valid.
    AnimatorTransition& AddTransition(const std::string& destination) {
        return transitions_.emplace_back(destination);
    }
    const std::deque<AnimatorTransition>& transitions() const { return transitions_; }

private:
    std::string name_;
    std::shared_ptr<const AnimationClip> clip_;
    std::deque<AnimatorTransition> transitions_;
};

}  // namespace engine
