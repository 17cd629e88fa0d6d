// The audio backend without a device: voices run on the frame clock and every call is recorded, so
// tests can check what would have been heard.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

enum class AudioCallKind { Start, Stop, Volume };

struct AudioCall {
    AudioCallKind kind;
    VoiceId voice = 0;
    // Name of the clip; empty for calls on a voice that was not playing.
    std::string clip;
    float volume = 0;
    bool loop = false;
};

class SilentAudio : public AudioBackend {
public:
    VoiceId StartVoice(const AudioClipRef& clip, float volume, bool loop) override;
    void StopVoice(VoiceId voice) override;
    bool IsVoicePlaying(VoiceId voice) const override;
    void SetVoiceVolume(VoiceId voice, float volume) override;
    void Update(double realDelta) override;

    const std::vector<AudioCall>& calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }
    // The starts of one clip, in order.
    std::vector<AudioCall> StartsOf(const std::string& clip) const;
    int playingCount() const { return static_cast<int>(voices_.size()); }

private:
    struct Voice {
        std::string clip;
        double remaining = 0;
        bool loop = false;
    };
    std::map<VoiceId, Voice> voices_;
    std::vector<AudioCall> calls_;
};

}  // namespace engine
