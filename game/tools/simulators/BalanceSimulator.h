// What the two balance simulators share: the record being played, the level rule that plays a level
// without its battle, the grouping of owned bots and the table.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/battle/board/ColorEnum.h"
#include "game/content/CharacterRarity.h"
#include "game/content/CharacterSpecies.h"
#include "game/tools/simulators/SimulationTable.h"

class LevelData;
class UserData;
class UserHeroData;
class UserLootData;

class BalanceSimulator {
public:
    using OUTPUT_TYPE = SimulationTable::OUTPUT_TYPE;
    // The owned bots of one species and colour.
    struct CharacterGroup {
        CharacterSpecies species = CharacterSpecies::NONE;
        ColorEnum color = ColorEnum::None;
        std::vector<std::shared_ptr<UserHeroData>> bots;
    };

    // The record being played.
    std::shared_ptr<UserData> userData;
    // Levels played; the five tutorial levels count.
    int levelsPlayed = 5;
    // Bots gained, by rarity; the tutorial gives five COMMON bots and one UNCOMMON.
    std::map<CharacterRarity, int> rarityCounts;
    // Owned bots by species and colour, the groups in the order they were first made; each list sorted
    // highest rarity first (and, for the progress simulator, highest level next).
    std::vector<CharacterGroup> charactersByColorAndFamily;
    // The best team must be chosen again.
    bool bestTeamDirty = true;
    // Depth of the trace printout.
    int indent = 0;
    SimulationTable table;

    virtual ~BalanceSimulator() = default;

    // Adds the bot to its group, making the group when missing, and sorts that group.
    void UpdateCharactersBySpecies(const std::shared_ptr<UserHeroData>& heroData);

protected:
    // Sets the simulator's own running switch for as long as it lives, however the scope is left: a
    // failed write or a content error never leaves a simulator marked as running.
    class SimulatingScope {
    public:
        explicit SimulatingScope(bool& simulating) : simulating_(simulating) { simulating_ = true; }
        ~SimulatingScope() { simulating_ = false; }
        SimulatingScope(const SimulatingScope&) = delete;
        SimulatingScope& operator=(const SimulatingScope&) = delete;

    private:
        bool& simulating_;
    };

    BalanceSimulator(std::vector<std::string> headers, bool groupsSortedByLevel)
        : table(std::move(headers)), groupsSortedByLevel_(groupsSortedByLevel) {}

    // A new player who has just finished the tutorial.
    static std::shared_ptr<UserData> NewPlayerRecord();
    // Builds the content's lookup tables.
    static void InitDictionary();
    // levelsPlayed, rarityCounts and bestTeamDirty as a fresh player's, and the groups rebuilt from the
    // record's owned bots.
    void ResetPlayer();
    // The level rule: the level's experience, its first star goal (all three when it has exactly three),
    // and up to three of the bots its enemies drop, each kept as a new bot or turned into spare parts.
    void PlayLevel(LevelData& levelData);
    // Called when a level's experience raised the player's level.
    virtual void OnPlayerLevelUp() {}
    // Whether the next kept drop is handled.
    virtual bool CanTakeDrop() const { return true; }
    // The bots a level whose enemies were `encountered` drops for the record, with the battle's
    // multipliers at 1: rarest first, at most three.
    static std::vector<std::shared_ptr<UserLootData>> SimulatedDrops(
        const UserData& record, const LevelData& levelData, const std::vector<std::string>& encountered);
    // value / divisor, or an empty cell when the divisor is 0.
    static SimulationTable::Cell Rate(float value, float divisor);

private:
    void AddDroppedBot(const std::string& characterID, CharacterRarity rarity);

    bool groupsSortedByLevel_;
};
