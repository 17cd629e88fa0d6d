// A state machine of animations, built in code and shared by every animator that plays it:
//
//   auto enemy = std::make_shared<AnimatorController>();
//   enemy->AddTrigger("hit");
//   enemy->AddBool("ready");
//   auto& idle = enemy->AddState("Idle", idleClip);      // the first state is the default one
//   enemy->AddState("Hit", hitClip).AddTransition("Idle");
//   enemy->AddAnyStateTransition("Hit").WhenTrigger("hit");
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/animator/AnimatorParameter.h"
#include "engine/animator/AnimatorState.h"

namespace engine {

class AnimatorController {
public:
    void AddTrigger(const std::string& name);
    void AddBool(const std::string& name, bool defaultValue = false);
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    const AnimatorParameter* FindParameter(const std::string& name) const;

    // The reference stays valid as more states are added.
    AnimatorState& AddState(const std::string& name, std::shared_ptr<const AnimationClip> clip);
    const AnimatorState* FindState(const std::string& name) const;
    const std::deque<AnimatorState>& states() const { return states_; }
    // Where play starts: the first state added unless set.
    void SetDefaultState(const std::string& name) { defaultState_ = name; }
    const AnimatorState* defaultState() const;

    // Transitions that leave whatever state plays; tested before the state's own.
    AnimatorTransition& AddAnyStateTransition(const std::string& destination) {
        return anyStateTransitions_.emplace_back(destination);
    }
    const std::deque<AnimatorTransition>& anyStateTransitions() const { return anyStateTransitions_; }

private:
    std::vector<AnimatorParameter> parameters_;
    std::deque<AnimatorState> states_;
    std::deque<AnimatorTransition> anyStateTransitions_;
    std::string defaultState_;
};

}  // namespace engine
