/*
 * Logs the call, then creates a named object carrying a metrics manager and hands it to the
 * caller.
 */
#include "game/tools/simulators/SimulatorSeams.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/player/MetricsManager.h"

engine::Object* SimulatorSeams::InstantiatePreloadedObjects() {
    engine::Log::Debug("[seam] MainMenu.preloadedObjectsPrefab");
    engine::Object* preloaded = engine::Object::Create("Preloaded Objects");
    preloaded->AddComponent<MetricsManager>();
    return preloaded;
}
