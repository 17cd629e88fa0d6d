// The economy simulator: replays sessions of play with simulated hours between them and the wrench count
// gating play, with the progress simulator's level rule, and writes the player's currencies, bots and
// play rates after every level; or fast-forwards the player's own record. It also measures how many
// enemies a level shows and how many bots it drops.
//
// One run (SimulateSessions), in order:
//   1. the content's lookup tables are built and the counters reset; the owned bots are grouped;
//   2. the first row is recorded;
//   3. while sessions remain and the campaign has a next level: a session plays levels while the record
//      has wrenches, each level using one up and recording a row; then 6 hours pass (12 after every
//      third session) and the wrenches are back at 6;
//   4. a single run writes its table.
#pragma once

#include <memory>
#include <string>

#include "game/player/SessionSimulation.h"
#include "game/player/SimulationFlags.h"
#include "game/sequencing/Singleton.h"
#include "game/tools/simulators/BalanceSimulator.h"

class EconomySimulator : public Singleton<EconomySimulator>,
                         public BalanceSimulator,
                         public SessionSimulation {
public:
    static constexpr const char* SINGLETON_NAME = "EconomySimulator";
    // True while a simulation runs; nothing is recorded as a usage event meanwhile.
    static inline bool& SIMULATING = SimulationFlags::economy;
    // The tables are "Simulation" + a suffix + ".csv".
    static constexpr const char* FILE_STEM = "Simulation";
    // Wrenches after every session and every player level-up.
    static constexpr int WRENCHES_PER_SESSION = 6;
    // Hours between two sessions, and after every third one.
    static constexpr int SESSION_GAP_SECONDS = 21600;
    static constexpr int LONG_SESSION_GAP_SECONDS = 43200;
    static constexpr int SECONDS_PER_DAY = 86400;

    // Simulated seconds since the run began.
    int timeElapsed = 0;
    // Sessions begun in this run.
    int sessionCount = 0;
    // Columns no step of a run advances yet; kept from run to run as they are.
    int bestTeamPScore = 0;
    int animalsBuilt = 0;
    int commonUpgrades = 0;
    int uncommonUpgrades = 0;
    int rareUpgrades = 0;
    int epicUpgrades = 0;
    int commonLevelsGranted = 0;
    int uncommonLevelsGranted = 0;
    int rareLevelsGranted = 0;
    int epicLevelsGranted = 0;
    int notEnoughDonuts = 0;
    int notEnoughCards = 0;
    // The table file the last command wrote; empty when it wrote none.
    std::string lastOutputPath;

    EconomySimulator();

    // ---- development commands
    // One run of 10 sessions on a fresh player.
    void Simulate10() { SimulateSingleRun(10); }
    // Runs averaged into one table.
    void Simulate1x1() { SimulateRuns(1, 1); }
    void Simulate100x10() { SimulateRuns(100, 10); }
    // The drop probe over 100 random levels of numbers 11 to 40: the enemies met and the bots dropped per
    // level, as logged. False, with an error line, for a campaign without levels.
    bool DropsPerLevel(float& met, float& dropped);
    bool DropsPerLevel() {
        float met = 0, dropped = 0;
        return DropsPerLevel(met, dropped);
    }

    void SimulateSingleRun(int numSessions);
    void SimulateRuns(int numRuns, int numSessions);
    // A fresh player record for a run, with 5 wrenches.
    std::shared_ptr<UserData> InitUserData();
    // One run on the given record. NONE changes the record only: the fast-forward of the player's own.
    void SimulateSessions(const std::shared_ptr<UserData>& userData, int numSessions, OUTPUT_TYPE outputType);
    void FastForwardSessions(const std::shared_ptr<UserData>& userData, int sessions) override {
        SimulateSessions(userData, sessions, OUTPUT_TYPE::NONE);
    }

    // ---- the steps of a run
    void SimulateSession();
    void SimulatePlayLevels();
    void SimulatePlayLevel(LevelData& levelData);
    void RecordSummary();
    void OutputSummary(const std::string& suffix);
    void OutputAggregateSummary(int numRuns, int numSessions);

protected:
    // A new player level brings medicine and a full set of wrenches.
    void OnPlayerLevelUp() override;
    // Drops are only handled while the player has wrenches.
    bool CanTakeDrop() const override;
};
