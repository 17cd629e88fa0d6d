/*
 * Drives a user record through consecutive campaign levels, spends its loot on bot upgrades at
 * intervals, and passes a row of counters to the table after each level. SimulateLevels serves
 * single runs, averaged runs and the fast-forward alike; the record, output type and spending flag
 * make the difference. The steps are linked by bestTeamDirty: an upgrade raises it, and
 * SetBestTeam does its work when it is raised or when forced. Manager objects created for a run
 * are held in a handle and destroyed as that run ends.
 */
#include "game/tools/simulators/ProgressSimulator.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "game/battle/combat/LevelData.h"
#include "game/content/CharacterData.h"
#include "game/content/GameDataManager.h"
#include "game/menus/MainMenu.h"
#include "game/player/MetricsManager.h"
#include "game/player/UserData.h"
#include "game/sequencing/OptionalManager.h"

ProgressSimulator::ProgressSimulator()
    : BalanceSimulator({"Levels", "UserLevel", "Parts", "Common", "Uncommon", "Rare", "Epic", "Team Score",
                        "Wave Score", "Boss Score", "C Up", "U Up", "R Up", "E Up"},
                       true) {}

void ProgressSimulator::SimulateSingleRun(int numLevels, bool spend) {
    SimulatingScope simulating(SIMULATING);
    lastOutputPath.clear();
    SimulateLevels(InitUserData(), numLevels, OUTPUT_TYPE::SINGLE_RUN, spend);
}

void ProgressSimulator::SimulateRuns(int numRuns, int numLevels, bool spend) {
    SimulatingScope simulating(SIMULATING);
    lastOutputPath.clear();
    table.ClearAggregate();
    // Each pass gets a new record, so no run starts from the progress of another; only the table's
    // sums carry over.
    for (int run = 0; run < numRuns; ++run)
        SimulateLevels(InitUserData(), numLevels, OUTPUT_TYPE::AGGREGATE_RUNS, spend);
    OutputAggregateSummary(numRuns, numLevels);
}

std::shared_ptr<UserData> ProgressSimulator::InitUserData() {
    SIMULATING = true;
    MetricsManager::Init();
    if (!MetricsManager::hasInstance()) {
        engine::Log::Debug("Preloaded Objects missing - Instantiating");
        const MainMenu* menu = OptionalManager<MainMenu>();
        if (menu && !menu->preloadedObjectsPrefab.empty())
            preloadedObjectsCreatedHere = engine::Instantiate(menu->preloadedObjectsPrefab);
        else
            engine::Log::Warning("no preloaded-objects template: the run goes without its managers");
    }
    return NewPlayerRecord();
}

void ProgressSimulator::SimulateLevels(const std::shared_ptr<UserData>& record, int numLevels,
                                       OUTPUT_TYPE type, bool spend) {
    SimulatingScope simulating(SIMULATING);
    // The preloaded objects made for this run go when it ends, also when a write fails.
    struct DestroyPreloaded {
        // The guard is declared after the simulating scope, so it is destroyed first and the
        // objects go while that scope is still open.
        ProgressSimulator& simulator;
        ~DestroyPreloaded() {
            // The handle is empty when the managers were already present or no template was found,
            // so objects the simulator did not make are left alone.
            if (engine::Object* preloaded = simulator.preloadedObjectsCreatedHere.Get())
                engine::Object::Destroy(preloaded);
            simulator.preloadedObjectsCreatedHere.Reset();
        }
    } destroyPreloaded{*this};

    table.StartRun(type);
    // Kept as a member because SimulateLevel reads it after each level.
    spendLoot = spend;
    userData = record;
    InitDictionary();
    ResetPlayer();
    bestTeamPScore = 0;
    commonUpgrades = uncommonUpgrades = rareUpgrades = epicUpgrades = 0;

    // Done before the first row so that its team score can reflect the starting bots.
    SetBestTeam(false);
    RecordSummary();
    // Only while there is a level to play: a campaign already done adds no row.
    for (int played = 0; played < numLevels && userData->GetNextLevelData(false); ++played) SimulateLevel();
    // Comes after the last row and so changes none of them. It leaves the record with a team that
    // takes the latest upgrades into account.
    SetBestTeam(true);
    if (type == OUTPUT_TYPE::SINGLE_RUN) OutputSummary("_Levels_" + std::to_string(numLevels));
}

void ProgressSimulator::SimulateLevel() {
    if (LevelData* next = userData->GetNextLevelData(false)) PlayLevel(*next);
    // In a run of 12 levels this happens after levels 5 and 10, and the loot of the last two stays
    // unspent. The team is chosen before the upgrades because its bots are served first, so the
    // row that follows shows the team's score from before them.
    if (spendLoot && levelsPlayed % 5 == 0) {
        SetBestTeam(false);
        SimulateUpgradeAnimals();
    }
    RecordSummary();
}

void ProgressSimulator::UpgradeWhilePossible(UserHeroData& hero) {
    // The result is dereferenced at once, so the bot's characterID must name a character in the
    // loaded content.
    const CharacterRarity rarity = GameDataManager::GetCharacterDataById(hero.characterID)->rarity;
    // Asked again after each level-up, since paying for one uses up loot. A bot that rises three
    // levels adds three to its rarity's counter.
    while (hero.CanLevelUp(*userData, false)) {
        hero.SpendLootAndLevelUp(*userData);
        switch (rarity) {
            case CharacterRarity::COMMON:
                ++commonUpgrades;
                break;
            case CharacterRarity::UNCOMMON:
                ++uncommonUpgrades;
                break;
            case CharacterRarity::RARE:
                ++rareUpgrades;
                break;
            case CharacterRarity::EPIC:
                ++epicUpgrades;
                break;
        }
        // New levels can change which bots are strongest; the next SetBestTeam call, even
        // unforced, then chooses again.
        bestTeamDirty = true;
    }
}

// The first team's bots first, in team order; then the best bot of each group that is not in it, the
// groups in the order they were made.
void ProgressSimulator::SimulateUpgradeAnimals() {
    // Without a first team nothing is upgraded, not even the best bots of the groups.
    if (userData->teams.empty()) return;
    const UserTeamData& team = *userData->teams[0];
    // The team goes first because all bots draw on the same record's loot. A team slot may be
    // empty.
    for (const auto& hero : team.GetHeroes(*userData))
        if (hero) UpgradeWhilePossible(*hero);
    for (const CharacterGroup& group : charactersByColorAndFamily) {
        // front() below needs at least one bot, and relies on the group keeping its best bot
        // first.
        if (group.bots.empty()) continue;
        UserHeroData& best = *group.bots.front();
        // Compared by characterID: these bots already had their turn in the loop above.
        if (std::find(team.characterIDs.begin(), team.characterIDs.end(), best.characterID) !=
            team.characterIDs.end())
            continue;
        UpgradeWhilePossible(best);
    }
}

void ProgressSimulator::SetBestTeam(bool force) {
    if (!force && !bestTeamDirty) return;
    bestTeamDirty = false;
    bestTeamPScore = userData->SetBestTeam();
    // Each bot is logged as its id, an underscore and its level; Print drops the whole line unless
    // forced.
    std::string line = "Best Team: " + std::to_string(bestTeamPScore) + " - ";
    if (!userData->teams.empty())
        for (const auto& hero : userData->teams[0]->GetHeroes(*userData))
            if (hero) line += hero->characterID + "_" + std::to_string(hero->level) + " ";
    Print(line, force);
}

void ProgressSimulator::RecordSummary() {
    if (table.outputType == OUTPUT_TYPE::NONE) return;
    // The level after the last one played; once the campaign is done, its last level.
    const LevelData* next = userData->GetNextLevelData(true);
    using Cell = SimulationTable::Cell;
    // Fourteen cells in the order of the constructor's headers. The card total fills the column
    // headed "Parts".
    table.RecordRow({levelsPlayed, userData->level(), userData->GetTotalCards(),
                     rarityCounts[CharacterRarity::COMMON], rarityCounts[CharacterRarity::UNCOMMON],
                     rarityCounts[CharacterRarity::RARE], rarityCounts[CharacterRarity::EPIC], bestTeamPScore,
                     // Waves count from 0: wave 1 is the level's second.
                     next ? Cell(next->GetEScore(1, true)) : Cell(),
                     next ? Cell(next->GetHighestWaveEScore(true)) : Cell(), commonUpgrades, uncommonUpgrades,
                     rareUpgrades, epicUpgrades});
}

void ProgressSimulator::OutputSummary(const std::string& suffix) {
    lastOutputPath = table.OutputSummary(FILE_STEM, suffix);
}

void ProgressSimulator::OutputAggregateSummary(int numRuns, int numLevels) {
    // Replaces the text with the averages, so it must run before the write.
    table.BuildAggregateSummary();
    OutputSummary("_Runs_" + std::to_string(numRuns) + "_Levels_" + std::to_string(numLevels));
}

void ProgressSimulator::Print(const std::string& message, bool force) {
    // A negative indent is raised to 0 before the cast, which would otherwise turn it into an
    // enormous length. An indent of 2 gives six spaces.
    if (force) engine::Log::Debug(std::string(3 * static_cast<size_t>(std::max(indent, 0)), ' ') + message);
}
