// Where sound goes: the SDL_mixer device or the silent recorder the tests and tools use. The rest of
// the engine only talks to this interface.
#pragma once

#include "engine/audio/AudioClip.h"

namespace engine {

// A playing sound; 0 means none.
using VoiceId = unsigned long;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Starts a clip at a volume from 0 to 1; a looping voice plays until stopped.
    virtual VoiceId StartVoice(const AudioClipRef& clip, float volume, bool loop) = 0;
    virtual void StopVoice(VoiceId voice) = 0;
    virtual bool IsVoicePlaying(VoiceId voice) const = 0;
    virtual void SetVoiceVolume(VoiceId voice, float volume) = 0;
    // Called once a frame with the real time that passed.
    virtual void Update(double realDelta) { (void)realDelta; }

protected:
    // Ids are never reused, not even by another backend, so a source holding the id of a voice from a
    // backend that was replaced never reaches someone else's sound.
    static VoiceId NextVoiceId() {
        static VoiceId next = 0;
        return ++next;
    }
};

}  // namespace engine
