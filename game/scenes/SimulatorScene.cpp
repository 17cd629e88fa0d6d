/*
 * Builds two scene objects, one carrying the managers and the other both simulators, and keeps raw
 * pointers to the content manager and the simulators. Content arrives only through a separate call
 * after construction, so load it before running a simulator that plays levels.
 */
#include "game/scenes/SimulatorScene.h"

#include "engine/core/Object.h"
#include "game/battle/board/GameEngine.h"
#include "game/battle/combat/LevelManager.h"
#include "game/content/GameDataManager.h"
#include "game/player/MetricsManager.h"
#include "game/player/TimeManager.h"
#include "game/player/UserDataManager.h"
#include "game/tools/simulators/EconomySimulator.h"
#include "game/tools/simulators/ProgressSimulator.h"

SimulatorScene::SimulatorScene() {
    engine::Object* managers = engine::Object::Create("Managers");
    content = managers->AddComponent<GameDataManager>();
    managers->AddComponent<LevelManager>();
    managers->AddComponent<GameEngine>();
    managers->AddComponent<UserDataManager>();
    managers->AddComponent<TimeManager>();
    managers->AddComponent<MetricsManager>();
    engine::Object* simulators = engine::Object::Create("Simulators");
    progress = simulators->AddComponent<ProgressSimulator>();
    economy = simulators->AddComponent<EconomySimulator>();
}

bool SimulatorScene::LoadContent(const std::string& folder) {
    return content->LoadContent(folder);
}

// Each simulator has its own table, so the folder is set on both to keep their output together.
void SimulatorScene::SetOutputFolder(const std::string& folder) {
    progress->table.folder = folder;
    economy->table.folder = folder;
}
