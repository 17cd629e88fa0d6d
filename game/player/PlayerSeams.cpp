/*
 * Passes the request to match the music to the save record's switch on to the audio manager, if
 * there is one.
 */
#include "game/player/PlayerSeams.h"

#include "engine/core/Log.h"
#include "game/presentation/AudioManager.h"

namespace {

void Trace(const char* operation) {
    engine::Log::Debug(std::string("[seam] ") + operation);
}

}  // namespace

void PlayerSeams::CheckAndStartOrStopMusic() {
    Trace("AudioManager.CheckAndStartOrStopMusic");
    if (AudioManager* audio = AudioManager::instance.Get()) audio->CheckAndStartOrStopMusic();
}
