// The calls the balance simulators make into parts of the game that are not built yet (the main menu).
// Each stands for the operation its comment names, writes one debug line "[seam] <operation>" and does the
// least that keeps its caller working; when the operation is built, its seam calls it.
#pragma once

namespace engine {
class Object;
}

class SimulatorSeams {
public:
    // engine.Instantiate(MainMenu.preloadedObjectsPrefab): for now a root object "Preloaded Objects" with
    // the one manager that template must hold, the metrics manager.
    static engine::Object* InstantiatePreloadedObjects();
};
