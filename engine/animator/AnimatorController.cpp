/*
 * Fills and searches the lists that make up a state machine. Names are searched from the first
 * added, so of two states with one name the earlier is found, while a second parameter of a name
 * is refused.
 */
#include "engine/animator/AnimatorController.h"

#include "engine/core/Log.h"

namespace engine {

void AnimatorController::AddTrigger(const std::string& name) {
    if (FindParameter(name)) return Log::Warning("Animator parameter " + name + " is declared twice");
    parameters_.push_back({name, AnimatorParameterType::Trigger, false});
}

void AnimatorController::AddBool(const std::string& name, bool defaultValue) {
    if (FindParameter(name)) return Log::Warning("Animator parameter " + name + " is declared twice");
    parameters_.push_back({name, AnimatorParameterType::Bool, defaultValue});
}

const AnimatorParameter* AnimatorController::FindParameter(const std::string& name) const {
    for (const AnimatorParameter& p : parameters_)
        if (p.name == name) return &p;
    return nullptr;
}

AnimatorState& AnimatorController::AddState(const std::string& name,
                                            std::shared_ptr<const AnimationClip> clip) {
    // The second state is still added and returned, so a caller can go on chaining, but FindState
    // does not reach it.
    if (FindState(name))
        Log::Warning("Animator state " + name + " is declared twice; the first one is played");
    return states_.emplace_back(name, std::move(clip));
}

const AnimatorState* AnimatorController::FindState(const std::string& name) const {
    for (const AnimatorState& s : states_)
        if (s.name() == name) return &s;
    return nullptr;
}

// The name is resolved at each call, so it may be set before its state is added. An unknown name
// falls back to the first state without a warning; no states gives null.
const AnimatorState* AnimatorController::defaultState() const {
    if (!defaultState_.empty())
        if (const AnimatorState* s = FindState(defaultState_)) return s;
    return states_.empty() ? nullptr : &states_.front();
}

}  // namespace engine
