// A component that plays sound: one clip at a time through Play and Stop (the music), and any number
// of overlapping one-shots.
#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    // The clip Play starts.
    AudioClipRef clip;
    // From 0 to 1; scales one-shots too.
    float volume = 1;
    bool loop = false;

    // Starts `clip` from its beginning, ending what Play started before.
    void Play();
    void Stop();
    // Whether the clip that Play started is still sounding.
    bool isPlaying() const;
    void SetVolume(float value);
    // Plays a clip once over whatever else sounds; Stop does not end it.
    void PlayOneShot(const AudioClipRef& oneShot, float volumeScale = 1);

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    VoiceId voice_ = 0;
};

}  // namespace engine
