// A way out of a state: to another state once its conditions hold (and its exit time has come).
//
//   idle.AddTransition("Attack").WhenTrigger("attack");
//   attack.AddTransition("Idle").AfterExitTime(1);
#pragma once

#include <string>
#include <vector>

namespace engine {

struct AnimatorCondition {
    enum class Kind {
        // The trigger is set; taking the transition resets it.
        Trigger,
        BoolTrue,
        BoolFalse,
    };
    Kind kind = Kind::Trigger;
    std::string parameter;
};

class AnimatorTransition {
public:
    explicit AnimatorTransition(std::string destination) : destination_(std::move(destination)) {}

    AnimatorTransition& WhenTrigger(const std::string& trigger);
    AnimatorTransition& WhenBool(const std::string& parameter, bool value);
    // The state must have played this much (in passes, 1 = once through) before the transition is taken.
    AnimatorTransition& AfterExitTime(float normalizedTime);
    // Where in the destination state play starts (0..1 of its length).
    AnimatorTransition& StartingAt(float normalizedTime);
    // For transitions from any state: whether it may restart the state that plays now (on by default).
    AnimatorTransition& CanTransitionToSelf(bool can);

    const std::string& destination() const { return destination_; }
    const std::vector<AnimatorCondition>& conditions() const { return conditions_; }
    // A transition without conditions waits for its exit time: once through the state unless set.
    bool hasExitTime() const { return hasExitTime_ || conditions_.empty(); }
    float exitTime() const { return exitTime_; }
    float offset() const { return offset_; }
    bool canTransitionToSelf() const { return canTransitionToSelf_; }

private:
    std::string destination_;
    std::vector<AnimatorCondition> conditions_;
    bool hasExitTime_ = false;
    float exitTime_ = 1;
    float offset_ = 0;
    bool canTransitionToSelf_ = true;
};

}  // namespace engine
