// One authored sound: which of the audio manager's clip fields it fills, the sound's name in the sound
// bank and its volume (0 means full volume).
#pragma once

#include <string>

class SoundClipRecord {
public:
    std::string field;
    std::string clip;
    float volume = 0;
};
