/*
 * Plays a user record through sessions whose length depends on its wrench count, turning the
 * record and the run's counters into table rows as it goes. Single runs, averaged runs and the
 * fast-forward meet in SimulateSessions and differ in the record and output type they pass. While
 * PlayLevel works through a level, OnPlayerLevelUp and CanTakeDrop tie the result back to the
 * wrenches, so the order of playing and paying matters. Averaged runs need their sums cleared
 * before the first run and turned into averages after the last. DropsPerLevel stands apart and
 * touches no run state.
 */
#include "game/tools/simulators/EconomySimulator.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/battle/combat/LevelData.h"
#include "game/content/GameDataManager.h"
#include "game/player/ShopManager.h"
#include "game/player/UserData.h"

EconomySimulator::EconomySimulator()
    : BalanceSimulator(
          {"Levels",     "Session",     "Time",     "Days",   "Level",          "Donuts",    "Cards",
           "NeedDonuts", "NeedCards",   "Medicine", "Common", "Uncommon",       "Rare",      "Epic",
           "Team Score", "Level Score", "Built",    "C Up",   "U Up",           "R Up",      "E Up",
           "C Free",     "U Free",      "R Free",   "E Free", "Levels/Session", "Levels/Day"},
          false) {}

void EconomySimulator::SimulateSingleRun(int numSessions) {
    SimulatingScope simulating(SIMULATING);
    lastOutputPath.clear();
    SimulateSessions(InitUserData(), numSessions, OUTPUT_TYPE::SINGLE_RUN);
}

void EconomySimulator::SimulateRuns(int numRuns, int numSessions) {
    SimulatingScope simulating(SIMULATING);
    // Emptied first because OutputSummary can throw: after a failed write the path must not still
    // name an earlier table.
    lastOutputPath.clear();
    // Cleared once, outside the loop. StartRun leaves the sums alone, so each run adds to those of
    // the runs before it.
    table.ClearAggregate();
    for (int run = 0; run < numRuns; ++run)
        SimulateSessions(InitUserData(), numSessions, OUTPUT_TYPE::AGGREGATE_RUNS);
    OutputAggregateSummary(numRuns, numSessions);
}

std::shared_ptr<UserData> EconomySimulator::InitUserData() {
    // Raised here but not lowered here; ending the simulation state is left to the caller.
    SIMULATING = true;
    std::shared_ptr<UserData> record = NewPlayerRecord();
    // One fewer than later sessions get, so a first session without a player level-up ends after
    // five levels.
    record->currentWrenches = 5;
    return record;
}

void EconomySimulator::SimulateSessions(const std::shared_ptr<UserData>& record, int numSessions,
                                        OUTPUT_TYPE type) {
    SimulatingScope simulating(SIMULATING);
    // Must precede the first RecordSummary, which reads the output type to decide whether there is
    // a row to build.
    table.StartRun(type);
    userData = record;
    InitDictionary();
    ResetPlayer();
    animalsBuilt = commonUpgrades = uncommonUpgrades = rareUpgrades = epicUpgrades = 0;
    commonLevelsGranted = uncommonLevelsGranted = rareLevelsGranted = epicLevelsGranted = 0;
    timeElapsed = 0;
    sessionCount = 0;

    // The row before any play: zero sessions and zero days leave both rate cells empty.
    RecordSummary();
    // Only while there is a level to play: a campaign already done has no session.
    for (int session = 0; session < numSessions && userData->GetNextLevelData(false); ++session) {
        ++sessionCount;
        SimulateSession();
        // Added after the session's rows, which therefore all carry the time the session began.
        // Sessions 1 and 2 add 21600 seconds each and session 3 adds 43200, together 86400, so the
        // rows of session 4 show exactly 1 day.
        timeElapsed += sessionCount % 3 == 0 ? LONG_SESSION_GAP_SECONDS : SESSION_GAP_SECONDS;
        // Assigned, not added: wrenches left over do not pile up, and a count above six comes down
        // to six.
        userData->currentWrenches = WRENCHES_PER_SESSION;
    }
    if (type == OUTPUT_TYPE::SINGLE_RUN) OutputSummary("_Sessions_" + std::to_string(numSessions));
}

void EconomySimulator::SimulateSession() {
    SimulatePlayLevels();
}

void EconomySimulator::SimulatePlayLevels() {
    // The count is read afresh for each level because a player level-up can refill it, making a
    // session longer than its starting count.
    while (userData->currentWrenches > 0) {
        LevelData* next = userData->GetNextLevelData(false);
        // The campaign can end in mid-session with wrenches left; the session loop then finds no
        // next level either and stops.
        if (!next) return;
        SimulatePlayLevel(*next);
    }
}

// A level uses up one wrench once it is played, so that its own drops are handled and a player level-up
// during it leaves five of the six new wrenches.
void EconomySimulator::SimulatePlayLevel(LevelData& levelData) {
    PlayLevel(levelData);
    userData->currentWrenches = std::max(userData->currentWrenches - 1, 0);
    RecordSummary();
}

void EconomySimulator::OnPlayerLevelUp() {
    userData->AddLootQuantity(ShopManager::medicineForLevelUp, LootType::MEDICINE, -1, std::nullopt);
    userData->currentWrenches = WRENCHES_PER_SESSION;
}

bool EconomySimulator::CanTakeDrop() const {
    return userData->currentWrenches > 0;
}

void EconomySimulator::RecordSummary() {
    // A fast-forward leaves here, before the lookups for a row that RecordRow would drop anyway.
    if (table.outputType == OUTPUT_TYPE::NONE) return;
    const UserData& record = *userData;
    // The cast comes before the division, so one short gap gives 0.25 days and not 0.
    const float days = static_cast<float>(timeElapsed) / SECONDS_PER_DAY;
    const LevelData* next = record.GetNextLevelData(true);
    using Cell = SimulationTable::Cell;
    auto held = [&record](LootType type) {
        return record.GetLootQuantity(type, std::nullopt, CharacterSpecies::NONE, ColorEnum::None);
    };
    // The cells must follow the constructor's 27 headers in number and order. The averaged table
    // breaks its lines by header count, so one extra cell here would shift all that follow.
    table.RecordRow({levelsPlayed, sessionCount, timeElapsed, days, record.level(), held(LootType::DONUT),
                     record.GetTotalCards(), notEnoughDonuts, notEnoughCards, held(LootType::MEDICINE),
                     rarityCounts[CharacterRarity::COMMON], rarityCounts[CharacterRarity::UNCOMMON],
                     rarityCounts[CharacterRarity::RARE], rarityCounts[CharacterRarity::EPIC], bestTeamPScore,
                     next ? Cell(next->GetHighestWaveEScore(true)) : Cell(), animalsBuilt, commonUpgrades,
                     uncommonUpgrades, rareUpgrades, epicUpgrades, commonLevelsGranted, uncommonLevelsGranted,
                     rareLevelsGranted, epicLevelsGranted,
                     // No session or no day yet: an empty cell rather than an infinite rate.
                     Rate(static_cast<float>(levelsPlayed), static_cast<float>(sessionCount)),
                     Rate(static_cast<float>(levelsPlayed), days)});
}

void EconomySimulator::OutputSummary(const std::string& suffix) {
    lastOutputPath = table.OutputSummary(FILE_STEM, suffix);
}

void EconomySimulator::OutputAggregateSummary(int numRuns, int numSessions) {
    // Has to come first: it fills the table's text with the averages that OutputSummary then
    // writes.
    table.BuildAggregateSummary();
    OutputSummary("_Runs_" + std::to_string(numRuns) + "_Sessions_" + std::to_string(numSessions));
}

bool EconomySimulator::DropsPerLevel(float& met, float& dropped) {
    constexpr int PROBES = 100;
    GameDataManager* content = GameDataManager::instance();
    // A missing content manager counts as a campaign without levels.
    const int count = content ? content->gameData.CountCampaignLevels() : 0;
    if (count == 0) {
        engine::Log::Error("DropsPerLevel: the campaign has no levels");
        return false;
    }
    // Level indices 10 to 39; a shorter campaign gives its own last levels instead.
    const int last = std::min(39, count - 1);
    // With 25 levels the range is 10 to 24; with 5 levels both ends become 4 and each probe takes
    // that same level.
    const int first = std::min(10, last);
    UserData bare;
    int totalMet = 0;
    int totalDropped = 0;
    for (int probe = 0; probe < PROBES; ++probe) {
        LevelData* level =
            content->gameData.GetLevelDataForLevelIndex(engine::Random::Range(first, last + 1));
        std::vector<std::string> encountered = level->GetSimulatedNanobotsEncountered();
        totalMet += static_cast<int>(encountered.size());
        // Drops are drawn from the very list just counted, so both averages describe the same
        // encounters.
        totalDropped += static_cast<int>(SimulatedDrops(bare, *level, encountered).size());
    }
    // Both results are set only on success; after a false return the caller's values are
    // unchanged.
    met = static_cast<float>(totalMet) / PROBES;
    dropped = static_cast<float>(totalDropped) / PROBES;
    engine::Log::Debug(SimulationTable::CellText(met) + " " + SimulationTable::CellText(dropped));
    return true;
}
