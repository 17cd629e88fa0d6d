// The progress simulator: replays the campaign level by level with the game's own rules (experience,
// star goals, drops, keeping or converting them, upgrades and the best team) and writes the player's
// state after every level, or fast-forwards the player's own record.
//
// One run (SimulateLevels), in order:
//   1. the content's lookup tables are built and the counters reset;
//   2. the owned bots are grouped and the best team chosen;
//   3. the first row is recorded;
//   4. while levels remain to be played and the campaign has a next level: the level is played, the bots
//      are upgraded every fifth level, and a row is recorded;
//   5. the best team is chosen again and logged;
//   6. a single run writes its table.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "game/player/LevelSimulation.h"
#include "game/player/SimulationFlags.h"
#include "game/sequencing/Singleton.h"
#include "game/tools/simulators/BalanceSimulator.h"

namespace engine {
class Object;
}

class ProgressSimulator : public Singleton<ProgressSimulator>,
                          public BalanceSimulator,
                          public LevelSimulation {
public:
    static constexpr const char* SINGLETON_NAME = "ProgressSimulator";
    // True while a simulation runs.
    static inline bool& SIMULATING = SimulationFlags::progress;
    // The tables are "ProgressSimulation" + a suffix + ".csv".
    static constexpr const char* FILE_STEM = "ProgressSimulation";

    // Total power score of the last best team.
    int bestTeamPScore = 0;
    // Level-ups done in this run, by the bot's rarity.
    int commonUpgrades = 0;
    int uncommonUpgrades = 0;
    int rareUpgrades = 0;
    int epicUpgrades = 0;
    // Upgrade bots every fifth level.
    bool spendLoot = true;
    // The preloaded manager objects this simulator made for a run, if any.
    engine::Handle<engine::Object> preloadedObjectsCreatedHere;
    // The table file the last command wrote; empty when it wrote none.
    std::string lastOutputPath;

    ProgressSimulator();

    // ---- development commands
    // One run of 10 (50) levels on a fresh player, with upgrades.
    void Simulate10() { SimulateSingleRun(10, true); }
    void Simulate50() { SimulateSingleRun(50, true); }
    // Runs averaged into one table.
    void Simulate10x50() { SimulateRuns(10, 50); }
    void Simulate10x100() { SimulateRuns(10, 100); }

    // One run on a fresh player, written as it went.
    void SimulateSingleRun(int numLevels, bool spendLoot);
    // numRuns runs of numLevels levels on fresh players, averaged into one table.
    void SimulateRuns(int numRuns, int numLevels, bool spendLoot = true);
    // A fresh player record for a run; when no metrics manager is present, makes a copy of the main menu's
    // preloaded-objects template.
    std::shared_ptr<UserData> InitUserData();
    // One run on the given record. NONE changes the record only: the fast-forward of the player's own.
    void SimulateLevels(const std::shared_ptr<UserData>& userData, int numLevels, OUTPUT_TYPE outputType,
                        bool spendLoot);
    void FastForwardLevels(const std::shared_ptr<UserData>& userData, int numLevels,
                           bool spendLoot) override {
        SimulateLevels(userData, numLevels, OUTPUT_TYPE::NONE, spendLoot);
    }

    // ---- the steps of a run
    void SimulateLevel();
    void SimulateUpgradeAnimals();
    // Lets the record choose its best first team when forced or when it must be chosen again.
    void SetBestTeam(bool force);
    void RecordSummary();
    void OutputSummary(const std::string& suffix);
    void OutputAggregateSummary(int numRuns, int numLevels);
    // Logs the message, indented three spaces per indent level, only when forced.
    void Print(const std::string& message, bool force);

private:
    // Levels up the bot while it can, counting the upgrades.
    void UpgradeWhilePossible(UserHeroData& hero);
};
