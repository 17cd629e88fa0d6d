// One authored sound and the volume it plays at.
#pragma once

#include "engine/audio/AudioClip.h"

class AudioClipData {
public:
    engine::AudioClipRef clip;
    // From 0 to 1; 0 means full volume, so no sound can be silenced through its record.
    float volume = 0;

    float GetVolume() const { return volume == 0 ? 1.0f : volume; }
    // Two records are the same sound when they hold the same clip at the same volume.
    bool operator==(const AudioClipData&) const = default;
};
