// A named moment of a clip: when playback passes it, the animator calls the handler of that name.
#pragma once

#include <string>

namespace engine {

struct AnimationEvent {
    // Seconds into the clip.
    float time = 0;
    std::string functionName;
    // Optional arguments for the handler.
    float floatParameter = 0;
    int intParameter = 0;
    std::string stringParameter;
};

}  // namespace engine
