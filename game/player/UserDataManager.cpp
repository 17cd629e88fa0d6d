#include "game/player/UserDataManager.h"

#include "engine/core/Log.h"

void UserDataManager::SaveUser(bool /*saveToServerImmediately*/, bool /*noServerSave*/) {
    // The save file is written by the save-file code; until then a save only leaves its trace.
    engine::Log::Debug("<color=yellow>SaveUser</color>");
}
