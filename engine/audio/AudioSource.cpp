/*
 * Ties one main voice to a component through its id, and starts one-shots without keeping theirs.
 * An id of 0 means no voice.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine {

namespace {
float Clamp(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
}  // namespace

// The old voice is stopped before any check, so a call without a clip or on a disabled source
// still silences it.
void AudioSource::Play() {
    AudioBackend& backend = Audio::Current().backend();
    if (voice_) backend.StopVoice(voice_);
    voice_ = 0;
    if (!isActiveAndEnabled()) {
        Log::Warning("Can not play a disabled audio source");
        return;
    }
    if (!clip) return;
    voice_ = backend.StartVoice(clip, Clamp(volume), loop);
}

// May run from OnDisable and OnDestroy in turn; the second call finds voice_ at 0 and does
// nothing. It also does nothing when no engine is current.
void AudioSource::Stop() {
    if (!voice_ || !Engine::HasCurrent()) return;
    Audio::Current().backend().StopVoice(voice_);
    voice_ = 0;
}

bool AudioSource::isPlaying() const {
    return voice_ && Engine::HasCurrent() && Audio::Current().backend().IsVoicePlaying(voice_);
}

void AudioSource::SetVolume(float value) {
    // Kept even when nothing sounds, so the next Play uses it.
    volume = Clamp(value);
    if (isPlaying()) Audio::Current().backend().SetVoiceVolume(voice_, volume);
}

void AudioSource::PlayOneShot(const AudioClipRef& oneShot, float volumeScale) {
    if (!oneShot) return;
    if (!isActiveAndEnabled()) {
        Log::Warning("Can not play a disabled audio source");
        return;
    }
    // With volume 0.8 and a scale of 2 the product 1.6 is cut to 1.
    Audio::Current().backend().StartVoice(oneShot, Clamp(volume * volumeScale), false);
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

}  // namespace engine
