#include "game/battle/board/VictoryImage.h"

#include "game/presentation/AudioManager.h"

namespace {

void Play(const AudioClipData AudioManager::*clip) {
    if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayEffect(audio->*clip);
}

}  // namespace

void VictoryImage::PlayFanfare() {
    Play(&AudioManager::clipFanfare);
}

void VictoryImage::PlayGears() {
    Play(&AudioManager::clipGears);
}

void VictoryImage::PlayCrank() {
    Play(&AudioManager::clipCrank);
}

void VictoryImage::PlayExplosion() {
    Play(&AudioManager::clipExplosion);
}
