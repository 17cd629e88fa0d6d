/*
 * Fills in a transition step by step, each call returning the same object so that calls chain.
 * Conditions add up, and the animator wants all of them to hold.
 */
#include "engine/animator/AnimatorTransition.h"

namespace engine {

AnimatorTransition& AnimatorTransition::WhenTrigger(const std::string& trigger) {
    conditions_.push_back({AnimatorCondition::Kind::Trigger, trigger});
    return *this;
}

AnimatorTransition& AnimatorTransition::WhenBool(const std::string& parameter, bool value) {
    conditions_.push_back(
        {value ? AnimatorCondition::Kind::BoolTrue : AnimatorCondition::Kind::BoolFalse, parameter});
    return *this;
}

// Combined with a condition, both are needed: with 0.5 and a trigger, a trigger set at 0.2 waits
// until half the pass has played.
AnimatorTransition& AnimatorTransition::AfterExitTime(float normalizedTime) {
    hasExitTime_ = true;
    exitTime_ = normalizedTime;
    return *this;
}

AnimatorTransition& AnimatorTransition::StartingAt(float normalizedTime) {
    offset_ = normalizedTime;
    return *this;
}

AnimatorTransition& AnimatorTransition::CanTransitionToSelf(bool can) {
    canTransitionToSelf_ = can;
    return *this;
}

}  // namespace engine
