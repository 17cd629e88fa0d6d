/*
 * Picks one of two frame rates from the save record and sets it on the engine. The switch is read
 * at the call alone, so a change needs another Refresh.
 */
#include "game/player/FrameRate.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/player/UserDataManager.h"
#include "game/sequencing/OptionalManager.h"

void FrameRate::Refresh() {
    UserDataManager* users = OptionalManager<UserDataManager>();
    const UserData* record = users ? users->userData.get() : nullptr;
    // A missing or unloaded record counts as saver off.
    const int rate = record && record->loaded && record->batterySaverEnabled ? BATTERY_SAVER : NORMAL;
    engine::Engine& engine = engine::Engine::Current();
    engine.SetTargetFrameRate(rate);
    engine::Log::Debug("frame rate: " + std::to_string(engine.targetFrameRate()));
}
