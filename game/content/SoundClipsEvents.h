// News from the content manager for the sound: the authored sounds were installed. The audio manager
// implements it; reached through Hook<SoundClipsEvents>().
#pragma once

#include <vector>

#include "game/content/SoundClipRecord.h"

class SoundClipsEvents {
public:
    // The clip records fill the clip fields they name; the music records make the playlist.
    virtual void AssignClips(const std::vector<SoundClipRecord>& clips,
                             const std::vector<SoundClipRecord>& music) = 0;

protected:
    ~SoundClipsEvents() = default;
};
