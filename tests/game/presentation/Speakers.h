// Audio managers for scenes that check, on the silent backend, what would be heard.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/Object.h"
#include "game/presentation/AudioManager.h"

// A track of that many seconds of silence.
inline engine::AudioClipRef SilentTrack(const std::string& name, float seconds) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = name;
    clip->samples.assign(static_cast<size_t>(seconds * clip->sampleRate), 0.0f);
    return clip;
}

// An audio manager with a music source and a playlist of these tracks, 30 seconds each, loaded as after the
// save file; no music is asked for yet.
inline AudioManager* MusicSpeakers(const std::vector<std::string>& tracks) {
    engine::Object* speakers = engine::Object::Create("AudioManager");
    auto* audio = speakers->AddComponent<AudioManager>();
    audio->musicSource = speakers->AddComponent<engine::AudioSource>();
    for (const std::string& name : tracks) audio->directlyIncludedMusic.push_back({SilentTrack(name, 30), 0});
    audio->InitPostUserLoad();
    return audio;
}

// An audio manager with an effects source and every sound field holding the sound bank's sound of its name.
inline AudioManager* EffectSpeakers() {
    engine::Object* speakers = engine::Object::Create("AudioManager");
    auto* audio = speakers->AddComponent<AudioManager>();
    audio->effectsSource = speakers->AddComponent<engine::AudioSource>();
    for (const auto& [name, field] : AudioManager::CLIP_FIELDS)
        audio->*field = {engine::SoundBank::Get(name), 0};
    return audio;
}
