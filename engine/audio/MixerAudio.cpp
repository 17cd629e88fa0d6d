/*
 * Plays clips through SDL_mixer, one channel per voice. StartVoice has ChunkFor convert a clip to
 * the device's format on first use, picks a free channel and notes the voice's id in owner_. The
 * other calls turn an id back into a channel through ChannelOf, and do nothing if its sound has
 * ended.
 */
#include "engine/audio/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

namespace {
// MIX_MAX_VOLUME is 128, so 0.5 becomes 64.
int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

std::unique_ptr<MixerAudio> MixerAudio::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("No sound device, the game stays silent: ") + SDL_GetError());
        return nullptr;
    }
    // No format changes allowed: SDL converts to the device, so every chunk is 16-bit stereo.
    if (Mix_OpenAudioDevice(kDeviceRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        Log::Warning(std::string("No sound device, the game stays silent: ") + Mix_GetError());
        // SDL's audio stays up until SDL_Quit: closing it now waits on SDL's device watcher for about a
        // tenth of a second, which a start without sound would spend doing nothing.
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<MixerAudio>(new MixerAudio());
}

// Channels play straight from the chunks, so they are halted before the chunks are freed, and the
// device closes after that.
MixerAudio::~MixerAudio() {
    Mix_HaltChannel(-1);
    for (auto& [key, converted] : converted_) Mix_FreeChunk(converted.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudio::ChunkFor(const AudioClipRef& clip) {
    auto it = converted_.find(clip.get());
    if (it != converted_.end()) return it->second.chunk;
    Converted c;
    // Keeps the clip beside its samples, as the map's key is only the clip's address.
    c.clip = clip;
    // Resample the mono clip linearly to the device rate and write it to both sides.
    const auto& in = clip->samples;
    // Source samples per device frame: a clip at half the device rate has step 0.5, so 100 samples
    // become 200 frames.
    double step = static_cast<double>(clip->sampleRate) / kDeviceRate;
    size_t frames = in.empty() ? 0 : static_cast<size_t>(static_cast<double>(in.size()) / step);
    c.pcm.resize(frames * 2);
    for (size_t i = 0; i < frames; ++i) {
        double pos = static_cast<double>(i) * step;
        size_t a = static_cast<size_t>(pos);
        // Position 2.5 blends samples 2 and 3 equally. Past the last sample there is no neighbour,
        // so it is blended with itself.
        size_t b = std::min(a + 1, in.size() - 1);
        float t = static_cast<float>(pos - static_cast<double>(a));
        float s = std::clamp(in[a] + (in[b] - in[a]) * t, -1.0f, 1.0f);
        int16_t v = static_cast<int16_t>(std::lround(s * 32767.0f));
        c.pcm[2 * i] = c.pcm[2 * i + 1] = v;
    }
    // The size is in bytes, two per sample. The chunk points into pcm without copying it, so that
    // buffer has to last as long as the chunk and moves into the map with it.
    c.chunk =
        Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(c.pcm.data()), static_cast<Uint32>(c.pcm.size() * 2));
    // A failure is not stored, so the next start of this clip tries again.
    if (!c.chunk) {
        Log::Warning("Could not prepare sound " + clip->name + ": " + Mix_GetError());
        return nullptr;
    }
    return converted_.emplace(clip.get(), std::move(c)).first->second.chunk;
}

VoiceId MixerAudio::StartVoice(const AudioClipRef& clip, float volume, bool loop) {
    if (!clip || clip->samples.empty()) return 0;
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return 0;
    int channel = -1;
    // The channel is chosen here rather than by the mixer, so that its volume can be set before
    // the sound starts.
    for (int ch = 0; ch < kChannels; ++ch)
        if (!Mix_Playing(ch)) {
            channel = ch;
            break;
        }
    if (channel < 0) {
        Log::Debug("Every sound channel is busy; " + clip->name + " is skipped");
        return 0;
    }
    Mix_Volume(channel, MixVolume(volume));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return 0;
    VoiceId id = NextVoiceId();
    // Overwrites the id of the voice that used the channel before, which ChannelOf then no longer
    // finds.
    owner_[static_cast<size_t>(channel)] = id;
    return id;
}

int MixerAudio::ChannelOf(VoiceId voice) const {
    if (!voice) return -1;
    // An id stays in owner_ after its sound ends, so a match counts only while the channel still
    // plays.
    for (int ch = 0; ch < kChannels; ++ch)
        if (owner_[static_cast<size_t>(ch)] == voice) return Mix_Playing(ch) ? ch : -1;
    return -1;
}

void MixerAudio::StopVoice(VoiceId voice) {
    int ch = ChannelOf(voice);
    if (ch >= 0) Mix_HaltChannel(ch);
}

bool MixerAudio::IsVoicePlaying(VoiceId voice) const {
    return ChannelOf(voice) >= 0;
}

void MixerAudio::SetVoiceVolume(VoiceId voice, float volume) {
    int ch = ChannelOf(voice);
    if (ch >= 0) Mix_Volume(ch, MixVolume(volume));
}

}  // namespace engine
