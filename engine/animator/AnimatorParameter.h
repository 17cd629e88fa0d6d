// A parameter of a state machine that transitions test.
#pragma once

#include <string>

namespace engine {

enum class AnimatorParameterType {
    // Set by SetTrigger; stays set until a transition that tests it is taken (or ResetTrigger).
    Trigger,
    Bool,
};

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    // A boolean's value before anything sets it.
    bool defaultBool = false;
};

}  // namespace engine
