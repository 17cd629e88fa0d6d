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
    // Synthesises these sounds now, on several threads at once (the long music tracks first, say), so
    // that the first screen does not wait for each in turn. Sounds made already and unknown names are
    // skipped.
    static void Prepare(const std::vector<std::string>& names);
    static bool Has(const std::string& name);
    static const std::vector<std::string>& EffectNames();
    // The music tracks in playlist order, then the intro's own track.
    static const std::vector<std::string>& MusicNames();
};

}  // namespace engine
