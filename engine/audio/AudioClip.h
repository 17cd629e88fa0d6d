// A sound held in memory: mono samples from -1 to 1 at a sample rate.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
    std::string name;
    int sampleRate = 22050;
    std::vector<float> samples;

    // Length in seconds.
    float length() const {
        return sampleRate > 0 ? static_cast<float>(samples.size()) / static_cast<float>(sampleRate) : 0.0f;
    }
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace engine
