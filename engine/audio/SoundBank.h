// The game's sounds by name, each synthesised on first use and kept: the effects (clipButton,
// clipHitEnemy, ...) and the music tracks.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class SoundBank {
public:
    // The sound of that name; an unknown name logs a warning and gets a short placeholder beep.
    static AudioClipRef Get(const std::string& name);
    static bool Has(const std::string& name);
    static const std::vector<std::string>& EffectNames();
    // The music tracks in playlist order, then the intro's own track.
    static const std::vector<std::string>& MusicNames();
};

}  // namespace engine
