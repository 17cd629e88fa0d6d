/*
 * Plays levels on a player record without running their battles. ResetPlayer puts the counters and
 * groups in step with the record, so userData must be set before it; PlayLevel then adds
 * experience, stars and drops to that same record. Every bot kept along the way also goes into its
 * species and colour group and marks the best team for a new choice.
 */
#include "game/tools/simulators/BalanceSimulator.h"

#include <algorithm>
#include <optional>

#include "engine/core/Random.h"
#include "game/battle/board/GameEngine.h"
#include "game/battle/combat/LevelData.h"
#include "game/battle/combat/LevelManager.h"
#include "game/content/CharacterData.h"
#include "game/content/GameDataManager.h"
#include "game/player/UserData.h"
#include "game/sequencing/OptionalManager.h"

namespace {

// The id must be one the loaded content knows, because the lookup's result is dereferenced at
// once.
const CharacterData& Character(const std::string& characterID) {
    return *GameDataManager::GetCharacterDataById(characterID);
}

}  // namespace

std::shared_ptr<UserData> BalanceSimulator::NewPlayerRecord() {
    auto record = std::make_shared<UserData>();
    record->Init();
    record->FinishTutorial();
    return record;
}

void BalanceSimulator::InitDictionary() {
    if (GameDataManager* content = GameDataManager::instance()) content->InitDictionary();
}

void BalanceSimulator::ResetPlayer() {
    indent = 0;
    levelsPlayed = 5;
    rarityCounts = {{CharacterRarity::COMMON, 5},
                    {CharacterRarity::UNCOMMON, 1},
                    {CharacterRarity::RARE, 0},
                    {CharacterRarity::EPIC, 0}};
    bestTeamDirty = true;
    // Adding to a group never looks for duplicates, so the old groups must go before the record's
    // bots are added again.
    charactersByColorAndFamily.clear();
    for (const auto& hero : userData->heroes) UpdateCharactersBySpecies(hero);
}

void BalanceSimulator::UpdateCharactersBySpecies(const std::shared_ptr<UserHeroData>& heroData) {
    const CharacterData& character = Character(heroData->characterID);
    auto group = std::find_if(charactersByColorAndFamily.begin(), charactersByColorAndFamily.end(),
                              [&](const CharacterGroup& g) {
                                  return g.species == character.species && g.color == character.color;
                              });
    // The insertion may move the whole vector, so the iterator is taken again from its result.
    if (group == charactersByColorAndFamily.end())
        group =
            charactersByColorAndFamily.insert(group, CharacterGroup{character.species, character.color, {}});
    group->bots.push_back(heroData);
    const bool byLevel = groupsSortedByLevel_;
    // The sort is stable: bots that tie keep the order in which they were added. It runs only when
    // a bot joins, so a level raised later does not move a bot by itself.
    std::stable_sort(group->bots.begin(), group->bots.end(), [byLevel](const auto& a, const auto& b) {
        CharacterRarity ra = Character(a->characterID).rarity, rb = Character(b->characterID).rarity;
        if (ra != rb) return ra > rb;
        return byLevel && a->level > b->level;
    });
}

std::vector<std::shared_ptr<UserLootData>> BalanceSimulator::SimulatedDrops(
    const UserData& record, const LevelData& levelData, const std::vector<std::string>& encountered) {
    EnemiesKilled killed;
    for (const std::string& id : encountered) LevelManager::AddKilledEnemy(killed, id, Character(id).rarity);
    // Without a battle in the scene this step is skipped silently. With one, both multipliers stay
    // at 1 after the call.
    if (GameEngine* battle = OptionalManager<GameEngine>()) {
        battle->dropRateMultiplier = 1;
        battle->lootMultiplier = 1;
    }
    std::vector<std::shared_ptr<UserLootData>> drops =
        LevelManager::EnemiesKilledToDroppedLoot(&record, &levelData, killed);
    // Sorting comes before the cut so that the cut removes the most common bots. With three
    // places, COMMON, COMMON, RARE, UNCOMMON becomes RARE, UNCOMMON, COMMON.
    std::stable_sort(drops.begin(), drops.end(), [](const auto& a, const auto& b) {
        return Character(a->characterID.value_or("")).rarity > Character(b->characterID.value_or("")).rarity;
    });
    if (drops.size() > LevelManager::REWARD_COUNT) drops.resize(LevelManager::REWARD_COUNT);
    return drops;
}

// Playing a level, in order: its experience (and what a new player level brings), its star goals, then
// the drops of the enemies it would field, each kept as a new bot or turned into spare parts.
void BalanceSimulator::PlayLevel(LevelData& levelData) {
    UserData& record = *userData;
    ++levelsPlayed;
    const int playerLevel = record.level();
    record.AddXP(levelData.GetLevelXP());
    // Compares only before and after, so a jump from level 4 to 6 calls OnPlayerLevelUp once. The
    // call comes before this level's stars and drops are recorded.
    if (record.level() != playerLevel) {
        bestTeamDirty = true;
        OnPlayerLevelUp();
    }

    std::vector<int32_t> stars = {0};
    if (levelData.stars.size() == 3) stars = {0, 1, 2};
    record.AddCompletedLevel(levelData.name, stars);

    const int levelNum = levelData.GetInUseLevelNum();
    for (const auto& drop : SimulatedDrops(record, levelData, levelData.GetSimulatedNanobotsEncountered())) {
        // Asked again before each drop, since keeping one may change the answer. A refusal ends
        // the loop, and the remaining drops give neither bots nor parts.
        if (!CanTakeDrop()) break;
        const std::string id = drop->characterID.value_or("");
        // Takes one random draw per handled drop, so a seeded run depends on how many drops are
        // handled and in which order.
        if (record.KeepsDroppedBot(id, levelNum, engine::Random::Value(), false)) {
            AddDroppedBot(id, Character(id).rarity);
            continue;
        }
        for (const auto& parts : UserData::HealedAnimalToLootData(&record, *drop))
            record.AddLootQuantity(parts->quantity, parts->type, parts->characterID, parts->species,
                                   parts->color, -1, std::nullopt);
    }
}

void BalanceSimulator::AddDroppedBot(const std::string& characterID, CharacterRarity rarity) {
    UserData& record = *userData;
    auto hero = std::make_shared<UserHeroData>(characterID);
    record.AddHero(hero);
    // The heaviest bots first.
    std::stable_sort(record.heroes.begin(), record.heroes.end(), [](const auto& a, const auto& b) {
        return Character(a->characterID).cost > Character(b->characterID).cost;
    });
    UpdateCharactersBySpecies(hero);
    // A rarity missing from the map starts at 0 here.
    rarityCounts[rarity] += 1;
    bestTeamDirty = true;
}

// For example, 3 over 2 gives 1.5, while 3 over 0 leaves the cell empty instead of writing an
// infinity.
SimulationTable::Cell BalanceSimulator::Rate(float value, float divisor) {
    if (divisor == 0) return {};
    return value / divisor;
}
