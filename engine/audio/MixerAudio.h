// The audio backend that plays through SDL_mixer on the machine's sound device.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

class MixerAudio : public AudioBackend {
public:
    // Opens the default sound device; null, with a warning in the log, when there is none.
    static std::unique_ptr<MixerAudio> Open();
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    VoiceId StartVoice(const AudioClipRef& clip, float volume, bool loop) override;
    void StopVoice(VoiceId voice) override;
    bool IsVoicePlaying(VoiceId voice) const override;
    void SetVoiceVolume(VoiceId voice, float volume) override;

    static constexpr int kChannels = 24;
    static constexpr int kDeviceRate = 44100;

private:
    MixerAudio() = default;
    struct Converted {
        AudioClipRef clip;
        std::vector<int16_t> pcm;
        Mix_Chunk* chunk = nullptr;
    };
    Mix_Chunk* ChunkFor(const AudioClipRef& clip);
    // The channel a voice plays on, or -1 when it has ended.
    int ChannelOf(VoiceId voice) const;

    std::map<const AudioClip*, Converted> converted_;
    // Which voice each channel was last given to.
    std::vector<VoiceId> owner_ = std::vector<VoiceId>(kChannels, 0);
};

}  // namespace engine
