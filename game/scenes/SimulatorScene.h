// The scene the simulators run in outside the game (the maintainers' tool, the benchmark): the managers
// the level rule and the save record reach, and both simulators. The player's record is never loaded.
#pragma once

#include <string>

class EconomySimulator;
class GameDataManager;
class ProgressSimulator;

class SimulatorScene {
public:
    // Made in the running engine's scene.
    SimulatorScene();

    // Reads and installs the content folder; false, with an error line, when it is broken.
    bool LoadContent(const std::string& folder);
    // Both simulators write their tables there; empty for the data folder's "Simulation".
    void SetOutputFolder(const std::string& folder);

    GameDataManager* content = nullptr;
    ProgressSimulator* progress = nullptr;
    EconomySimulator* economy = nullptr;
};
