/*
 * Plays no sound: voices_ holds the voices that would be sounding and calls_ logs starts, stops
 * and volume changes in order. Update ages the voices, so a voice that does not loop ends by
 * itself only when Update has used up its clip length. Stops and volume changes for a voice that
 * has ended return early and leave no record.
 */
#include "engine/audio/SilentAudio.h"

#include <algorithm>

namespace engine {

VoiceId SilentAudio::StartVoice(const AudioClipRef& clip, float volume, bool loop) {
    if (!clip) return 0;
    VoiceId id = NextVoiceId();
    volume = std::clamp(volume, 0.0f, 1.0f);
    calls_.push_back({AudioCallKind::Start, id, clip->name, volume, loop});
    // An empty clip played once is logged and gets an id but never counts as playing; looped, it
    // stays until StopVoice.
    if (clip->length() > 0 || loop) voices_[id] = {clip->name, clip->length(), loop};
    return id;
}

void SilentAudio::StopVoice(VoiceId voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    calls_.push_back({AudioCallKind::Stop, voice, it->second.clip, 0, it->second.loop});
    voices_.erase(it);
}

bool SilentAudio::IsVoicePlaying(VoiceId voice) const {
    return voices_.count(voice) > 0;
}

void SilentAudio::SetVoiceVolume(VoiceId voice, float volume) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    calls_.push_back(
        {AudioCallKind::Volume, voice, it->second.clip, std::clamp(volume, 0.0f, 1.0f), it->second.loop});
}

void SilentAudio::Update(double realDelta) {
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        if (!v.loop) v.remaining -= realDelta;
        if (!v.loop && v.remaining <= 0)
            it = voices_.erase(it);
        else
            ++it;
    }
}

std::vector<AudioCall> SilentAudio::StartsOf(const std::string& clip) const {
    std::vector<AudioCall> found;
    for (const AudioCall& c : calls_)
        if (c.kind == AudioCallKind::Start && c.clip == clip) found.push_back(c);
    return found;
}

}  // namespace engine
