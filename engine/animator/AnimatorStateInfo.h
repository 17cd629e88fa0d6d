// What a state machine plays now.
#pragma once

#include <string>

namespace engine {

struct AnimatorStateInfo {
    // Empty when nothing plays (no controller, no state).
    std::string name;
    // Passes played: 0.4 is 40% into the first pass; a looping state goes past 1.
    float normalizedTime = 0;
    // Seconds of one pass.
    float length = 0;
    bool loop = false;

    bool IsName(const std::string& state) const { return name == state; }
};

}  // namespace engine
