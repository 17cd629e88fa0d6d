/*
 * Answers questions about one level (its number, colours, possible enemies and strength) and turns
 * a wave index into enemies on the field. Most answers split on isEvent: an event level reads its
 * own fields, while a campaign level passes itself to the game data to find its number, organ and
 * look. Loading a wave uses the authored entries or draws ids at random, records them in the level
 * manager and hands each one to the enemy creation step unless the load is only simulated. The
 * strength estimates follow the same authored-or-random split without drawing anything. Results
 * for an event level depend on the level manager's current event difficulty, so the same record
 * can give different numbers, wave counts and enemy levels.
 */
#include "game/battle/combat/LevelData.h"

#include <algorithm>
#include <cmath>

#include <set>

#include "engine/animator/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/battle/board/BattleLessonHook.h"
#include "game/battle/board/ColorEnumHelper.h"
#include "game/battle/board/GameEngine.h"
#include "game/battle/combat/Enemy.h"
#include "game/battle/combat/GameCharacter.h"
#include "game/battle/combat/LevelManager.h"
#include "game/content/CharacterData.h"
#include "game/content/GameDataManager.h"
#include "game/content/OrganData.h"
#include "game/content/OrganTypeData.h"
#include "game/player/LogError.h"
#include "game/player/UserDataManager.h"
#include "game/sequencing/Hook.h"
#include "game/sequencing/OptionalManager.h"

namespace {

GameData& Content() {
    GameDataManager* content = GameDataManager::instance();
    if (!content) LogError::Log("Could not find level data", true);
    return content->gameData;
}

// Without a level manager the difficulty reads as 0, so level numbers and wave counts can also be
// asked for outside a battle.
int EventDifficultyInPlay() {
    LevelManager* levels = LevelManager::instance();
    return levels ? levels->eventLevelDifficulty : 0;
}

LevelManager& Levels() {
    LevelManager* levels = LevelManager::instance();
    if (!levels) LogError::Log("Waves need the level manager", true);
    return *levels;
}

// The first authored wave for the index, in list order; none for a random wave.
const StaticWaveData* FindStaticWave(const std::vector<StaticWaveData>& waves, int index) {
    // The result points into the caller's vector, so it stays valid only until that vector
    // changes.
    for (const StaticWaveData& wave : waves)
        if (wave.wave == index) return &wave;
    return nullptr;
}

// The list must not be empty, and the returned reference points into it, so the list has to
// outlive the pick.
template <class T>
const T& PickOne(const std::vector<T>& list) {
    return list[engine::Random::Range(0, static_cast<int>(list.size()))];
}

}  // namespace

// The difficulty matters on event levels only: with eventLevelNums of 12, 25 and 40, difficulty 1
// gives 25. A campaign level ignores it.
int LevelData::GetLevelNum(int eventLevelDifficulty) const {
    if (isEvent) {
        if (eventLevelDifficulty < 0 || eventLevelDifficulty >= static_cast<int>(eventLevelNums.size()))
            LogError::Log("event level " + name + " has no level number for difficulty " +
                              std::to_string(eventLevelDifficulty),
                          true);
        return eventLevelNums[eventLevelDifficulty];
    }
    return Content().GetLevelNumForLevelData(this);
}

int LevelData::GetInUseLevelNum() const {
    return GetLevelNum(EventDifficultyInPlay());
}

// The 0 passed here is a filler argument, as a campaign level ignores the difficulty. Level number
// 1 becomes index 0.
int LevelData::globalLevelIndex() const {
    return isEvent ? -1 : GetLevelNum(0) - 1;
}

int LevelData::realNumWaves() const {
    if (!isEvent) return numWaves;
    switch (EventDifficultyInPlay()) {
        case 0:
            return 5;
        case 1:
            return 7;
        case 2:
            return 9;
        // An event difficulty outside 0 to 2 falls back to the record's own wave count.
        default:
            return numWaves;
    }
}

// One more point per level on a base of 20: level 1 gives 21 and level 30 gives 50.
int LevelData::GetLevelXP(int levelNum) {
    return static_cast<int>(std::floor(static_cast<float>(levelNum) + 20.0f));
}

// A switch and not a ramp: level 5 gives 0, levels 6 to 30 give the full 1, and level 31 gives 0
// again.
float LevelData::handicapTarget() const {
    if (isEvent) return 0;
    int levelNum = GetInUseLevelNum();
    return levelNum >= 6 && levelNum <= 30 ? 1.0f : 0;
}

int LevelData::nextEventLevelDifficulty() const {
    if (!isEvent) return 0;
    UserDataManager* users = UserDataManager::instance();
    std::shared_ptr<UserEventLevelData> played =
        users ? users->userData->GetCompletedEventLevel(name) : nullptr;
    if (!played) return 0;
    if (played->difficultyToPlayNext < 0)
        engine::Log::Warning("event level " + name + " has a negative next difficulty in the save record; " +
                             "it is offered at difficulty 0");
    // The clamp covers both ends: a stored 3 is offered as 2, and a negative value, which has just
    // been logged, as 0.
    return std::clamp(played->difficultyToPlayNext, 0, 2);
}

std::string LevelData::backgroundsPrefab() const {
    GameData& content = Content();
    if (isEvent) {
        const OrganTypeData* look = content.GetOrganTypeData(eventOrgan);
        // The search compares addresses, so it finds this very record in the event list; a copy of
        // it would get no background.
        auto place = std::find(content.eventLevels.begin(), content.eventLevels.end(), this);
        if (!look || place == content.eventLevels.end()) return "";
        return look->GetBackgroundPrefab(static_cast<int>(place - content.eventLevels.begin()));
    }
    const OrganTypeData* look = content.GetOrganTypeData(content.GetOrganDataForLevelData(this)->organ);
    return look ? look->GetBackgroundPrefab(globalLevelIndex()) : "";
}

std::vector<ColorEnum> LevelData::primaryColors() const {
    if (isEvent) return eventPrimaryColors;
    // A campaign level must belong to an organ at this point; only the organ's look may be absent,
    // which gives an empty colour list.
    const OrganTypeData* look = Content().GetOrganTypeData(Content().GetOrganDataForLevelData(this)->organ);
    return look ? look->primaryColors : std::vector<ColorEnum>{};
}

std::vector<ColorEnum> LevelData::secondaryColors() const {
    if (isEvent) return eventSecondaryColors;
    const OrganTypeData* look = Content().GetOrganTypeData(Content().GetOrganDataForLevelData(this)->organ);
    return look ? look->secondaryColors : std::vector<ColorEnum>{};
}

// Empty filler entries and the species NONE are skipped, so the result can be shorter than the
// list it comes from. The order is kept.
std::vector<std::string> LevelData::GetFillerIDsLtBlue() const {
    std::vector<std::string> ids;
    if (isEvent) {
        for (const CharacterData* filler : eventFillers)
            if (filler) ids.push_back(filler->GetBaseID() + "_ltblue");
        return ids;
    }
    for (CharacterSpecies species : Content().GetOrganDataForLevelData(this)->families)
        if (species != CharacterSpecies::NONE)
            ids.push_back(CharacterData::FillerBaseID(species) + "_ltblue");
    return ids;
}

// The light blue version serves as a handle on the character: a random draw takes only its base id
// and appends the colour it has drawn.
std::vector<const CharacterData*> LevelData::GetFillersLtBlue() const {
    std::vector<const CharacterData*> fillers;
    for (const std::string& id : GetFillerIDsLtBlue()) fillers.push_back(Content().GetCharacterDataById(id));
    return fillers;
}

std::vector<const CharacterData*> LevelData::GetWanderers() const {
    if (isEvent) return eventWanderers;
    return Content().GetOrganDataForLevelData(this)->GetWanderersForLevel(this);
}

bool LevelData::IsConfigured() const {
    // This looks at the first entry in list order, whatever wave index that entry carries.
    if (staticWaves.empty() || staticWaves.front().enemyInstances.empty()) return false;
    if (isEvent) {
        if (eventWanderers.empty() || eventFillers.empty() || eventPrimaryColors.empty() ||
            eventLevelNums.empty())
            return false;
    } else {
        // Only the first wanderer is tested, which is the same condition the random draw uses
        // before it considers wanderers at all.
        std::vector<const CharacterData*> wanderers = GetWanderers();
        if (wanderers.empty() || wanderers.front() == nullptr) return false;
    }
    // A random wave draws a filler and a primary colour; without them it could not be loaded.
    return !HasRandomWaves() || (!GetFillerIDsLtBlue().empty() && !primaryColors().empty());
}

// The answer can change with the event difficulty: authored waves 0 to 4 cover all 5 waves at
// difficulty 0, but at difficulty 1 waves 5 and 6 are random.
bool LevelData::HasRandomWaves() const {
    for (int wave = 0; wave < realNumWaves(); ++wave)
        if (!FindStaticWave(staticWaves, wave)) return true;
    return false;
}

const LessonRules* LevelData::GetTutorial() const {
    const BattleLessonHook* lessons = Hook<BattleLessonHook>();
    return lessons ? lessons->LevelLesson(*this) : nullptr;
}

// One drop level for every three level numbers, rounded up: levels 1 to 3 give 1, levels 4 to 6
// give 2, and level 30 gives 10.
int LevelData::GetDropLevel(CharacterRarity) const {
    return (GetInUseLevelNum() + 2) / 3;
}

// The last wave is the last in list order, not the one with the highest index, so the order in
// which waves are added decides the boss. With three enemies it is the middle one. The result can
// also be null when that entry has no character.
const CharacterData* LevelData::GetBoss() const {
    if (staticWaves.empty() || staticWaves.back().enemyInstances.empty()) return nullptr;
    const std::vector<CharacterInstanceData>& bosses = staticWaves.back().enemyInstances;
    return bosses[bosses.size() > 1 ? 1 : 0].cData;
}

// Loading a wave, in order:
//   1. a fresh wave empties the level manager's id and buff lists; a reload keeps them, as they already
//      name the wave being loaded again;
//   2. an authored wave creates its entries in order, as static enemies;
//   3. a random wave of index mod 2 + 2 enemies takes, for each place, a forced id, else on a reload the
//      recorded id, else a new draw: a wanderer or a filler, then a secondary or a primary colour.
std::vector<std::string> LevelData::LoadWave(int index, bool simulateOnly) {
    LevelManager& levels = Levels();
    const bool reloading = levels.reloadSameEnemies;
    if (!reloading) {
        levels.currentWaveEnemyIDs = {};
        levels.currentWaveEnemyBuffsForMetrics = {};
    }
    std::vector<std::string> ids;

    // Authored entries ignore both forced and recorded ids: they are fixed, so a reload creates
    // the same enemies from them anyway.
    if (const StaticWaveData* authored = FindStaticWave(staticWaves, index)) {
        levels.numEnemiesInCurrentWave = static_cast<int>(authored->enemyInstances.size());
        for (size_t i = 0; i < authored->enemyInstances.size(); ++i) {
            const CharacterInstanceData& entry = authored->enemyInstances[i];
            if (!entry.cData)
                LogError::Log("level " + name + " wave " + std::to_string(index) + " has an enemy with no " +
                                  "character",
                              true);
            const std::string& id = entry.cData->name;
            if (!simulateOnly)
                CreateGameEnemy(id, entry.GetDifficulty(), entry.GetHealthDifficulty(), static_cast<int>(i),
                                true);
            if (!reloading) {
                levels.currentWaveEnemyIDs.push_back(id);
                // Packs the two factors into one number, with the level factor counting double:
                // factors 1 and 1 give 0, level 1 with health 2 gives 1, level 2 with health 1
                // gives 2, and 2 with 2 gives 3.
                levels.currentWaveEnemyBuffsForMetrics.push_back((entry.GetDifficulty() - 1) * 2 +
                                                                 (entry.GetHealthDifficulty() - 1));
            }
            ids.push_back(id);
        }
        return ids;
    }

    // Even waves have 2 enemies and odd waves 3. GetEScore repeats this formula, so the two must
    // change together.
    const int size = index % 2 + 2;
    levels.numEnemiesInCurrentWave = size;
    const float wandererChance = index == 0 ? firstWaveWandererRate : wandererRate;
    for (int i = 0; i < size; ++i) {
        std::string id;
        // Each forced id is used up by one place and the rest carry over to later random waves:
        // two forced ids in a wave of three leave the third place to the record or a draw.
        if (!levels.cheatForceEnemyIDsCopy.empty()) {
            id = levels.cheatForceEnemyIDsCopy.front();
            levels.cheatForceEnemyIDsCopy.erase(levels.cheatForceEnemyIDsCopy.begin());
        } else if (reloading && i < static_cast<int>(levels.currentWaveEnemyIDs.size())) {
            id = levels.currentWaveEnemyIDs[i];
        } else {
            id = DrawRandomEnemyID(index, wandererChance);
        }
        // Every enemy of the wave has its entry, so a restart and the loss metrics see the whole wave.
        if (!reloading || i >= static_cast<int>(levels.currentWaveEnemyIDs.size())) {
            // On a reload this only fills gaps: with one recorded id and three places, places 1
            // and 2 are drawn and appended, so each entry lands at its own place index. The 0
            // beside it is what an authored enemy with both factors at 1 would record.
            levels.currentWaveEnemyIDs.push_back(id);
            levels.currentWaveEnemyBuffsForMetrics.push_back(0);
        }
        if (!simulateOnly) CreateGameEnemy(id, 1, 1, i, false);
        ids.push_back(id);
    }
    return ids;
}

std::string LevelData::DrawRandomEnemyID(int index, float wandererChance) const {
    const std::string wave = "level " + name + " random wave " + std::to_string(index);
    std::vector<const CharacterData*> wanderers = GetWanderers();
    // The chance is rolled before the list is tested, so a random number is consumed even on a
    // level without wanderers.
    const bool wanderer =
        engine::Random::Value() <= wandererChance && !wanderers.empty() && wanderers.front();
    std::vector<const CharacterData*> pool = wanderer ? wanderers : GetFillersLtBlue();
    if (pool.empty()) LogError::Log(wave + " has no fillers to draw from", true);
    const CharacterData* pick = PickOne(pool);
    if (!pick) LogError::Log(wave + " drew an empty wanderer entry", true);

    // Here the list is tested before the roll: a level without secondary colours uses the primary
    // ones and consumes no random number for the choice.
    std::vector<ColorEnum> secondary = secondaryColors();
    std::vector<ColorEnum> colors =
        !secondary.empty() && engine::Random::Value() <= secondaryColorRate ? secondary : primaryColors();
    if (colors.empty()) LogError::Log(wave + " has no primary colours to draw from", true);
    ColorEnum color = PickOne(colors);
    if (!ColorEnumHelper::IsBotColor(color)) LogError::Log("bad color set for level", true);
    // The id is put together from the parts, so a character record has to exist under it: base id
    // abc and colour string red give abc_red.
    return pick->GetBaseID() + "_" + ColorEnumHelper::ColorEnumToString(color);
}

// Simulated loads still set the level manager's enemy count, use up forced ids and, outside a
// reload, replace its id and buff lists. Afterwards that bookkeeping describes the last wave
// simulated and not the one in play.
std::vector<std::string> LevelData::GetSimulatedNanobotsEncountered() {
    std::vector<std::string> ids;
    for (int wave = 0; wave < realNumWaves(); ++wave) {
        std::vector<std::string> waveIDs = LoadWave(wave, true);
        ids.insert(ids.end(), waveIDs.begin(), waveIDs.end());
    }
    return ids;
}

// Creating an enemy, in order: its health factor takes the dynamic health multiplier when that is on;
// the enemy template is instantiated under the enemies holder; its character gets its level, health
// factor and record; the enemy gets its slot and whether it is static, and starts; its animation is held
// and starts 0.15 s after the previous enemy's (never on a level without visible enemies); it joins the
// level manager's lists.
Enemy* LevelData::CreateGameEnemy(const std::string& id, float instanceDifficulty, float healthDifficulty,
                                  int enemyIndex, bool isStatic) {
    LevelManager& levels = Levels();
    GameEngine* battle = OptionalManager<GameEngine>();
    // The multiplier changes the local copy of the entry's factor; the level's own health factor
    // is applied further down, so all three multiply together.
    if (battle && battle->dynamicEnemyHealth) healthDifficulty *= levels.dynamicEnemyHealthMultiplier;

    engine::Object* object = engine::Instantiate(levels.enemyTemplate, levels.enemiesParent.Get(), false);
    GameCharacter* character = object->GetComponent<GameCharacter>();
    if (!character) character = object->AddComponent<GameCharacter>();
    // For level number 20 with difficulty 1 the level's value is 16.25, so an entry factor of 2
    // gives an enemy level of 32.5.
    character->level = GetLevelInstanceDifficulty() * instanceDifficulty;
    character->healthDifficulty = healthDifficulty * GetHealthDifficulty();
    character->characterData = Content().GetCharacterDataById(id);
    // Level, health factor and record are all set before this call, so that they are in place when
    // the character starts.
    character->StartGame();

    Enemy* enemy = object->GetComponent<Enemy>();
    if (!enemy) enemy = object->AddComponent<Enemy>();
    enemy->gameCharacter = character;
    enemy->enemyPositionIndex = levels.EnemyIndexToPositionIndex(enemyIndex);
    enemy->isStatic = isStatic;
    enemy->StartGame();

    engine::Animator* animator = enemy->animator.Get();
    if (animator) animator->speed = 0;
    if (battle && battle->noEnemies) {
        enemy->SetShown(false);
        // The portrait is hidden separately, by removing its material and setting its alpha to 0.
        if (engine::Image* portrait = character->image.Get()) {
            portrait->SetMaterial(nullptr);
            portrait->SetColor({1, 1, 1, 0});
        }
    } else if (animator) {
        // The callback runs later, when the enemy may already be destroyed. It therefore keeps a
        // handle and checks it instead of holding the raw pointer.
        engine::Handle<engine::Animator> held(animator);
        // The delay grows with the place in the wave: enemy 0 starts after 0 s, enemy 1 after 0.15
        // s and enemy 2 after 0.3 s, so their idle motions do not run in step.
        engine::TweenPtr start =
            engine::Tweens::NewSequence()->AppendInterval(enemyIndex * 0.15f)->AppendCallback([held] {
                if (engine::Animator* idle = held.Get()) idle->speed = 1;
            });
        start->SetTarget(engine::TweenTarget::Of(*animator));
    }

    // The enemy joins the full list first, so the refresh of the live enemies can take it into
    // account.
    levels.enemies.push_back(enemy);
    levels.RefreshLiveEnemies();
    return enemy;
}

StaticWaveData& LevelData::AddStaticWave(int wave) {
    // The reference points into the vector, and adding another wave may move the elements, so fill
    // this wave before adding the next. If two waves share an index, lookups by index find the
    // earlier one.
    return staticWaves.emplace_back(wave);
}

std::vector<const CharacterData*> LevelData::GetSampleAnimals(int count) const {
    std::vector<const CharacterData*> samples;
    std::set<const CharacterData*> seen;
    // The set only detects repeats, while the vector keeps the order of first appearance. A
    // character met in several waves keeps its earliest, most prominent place.
    auto add = [&](const CharacterData* bot) {
        if (bot && seen.insert(bot).second) samples.push_back(bot);
    };
    for (auto wave = staticWaves.rbegin(); wave != staticWaves.rend(); ++wave) {
        std::vector<const CharacterData*> bots;
        for (const CharacterInstanceData& entry : wave->enemyInstances) bots.push_back(entry.cData);
        // The sort is stable, so characters of equal rarity stay in their authored order.
        std::stable_sort(bots.begin(), bots.end(), [](const CharacterData* a, const CharacterData* b) {
            return a && b && a->rarity > b->rarity;
        });
        for (const CharacterData* bot : bots) add(bot);
    }
    // Primary colours go first, so when the list is cut, a filler's secondary versions are dropped
    // before its primary ones.
    std::vector<ColorEnum> colors = primaryColors();
    std::vector<ColorEnum> secondary = secondaryColors();
    colors.insert(colors.end(), secondary.begin(), secondary.end());
    for (const CharacterData* filler : GetFillersLtBlue())
        for (ColorEnum color : colors)
            if (ColorEnumHelper::IsBotColor(color)) add(filler->GetOtherColorVersion(color));
    // A count of 0 gives an empty list, a negative one skips the cut, and a count above the number
    // found leaves the list as it is.
    if (count >= 0 && static_cast<int>(samples.size()) > count) samples.resize(count);
    return samples;
}

float LevelData::GetLevelInstanceDifficulty() const {
    return GetLevelInstanceDifficulty(GetInUseLevelNum(), difficulty);
}

// A flat stretch followed by two slopes that meet without a jump. At difficulty 1, level 15 gives
// 10, level 16 gives 11.25, level 60 gives 66.25 and level 61 gives 67.75. Changing the first
// slope means changing the 66.25 as well.
float LevelData::GetLevelInstanceDifficulty(int levelNum, float difficulty) {
    if (levelNum < 16) return 10 * difficulty;
    if (levelNum <= 60) return (10 + (levelNum - 15) * 1.25f) * difficulty;
    return (66.25f + (levelNum - 60) * 1.5f) * difficulty;
}

float LevelData::GetEScore(int wave, bool scaledForLevelNum) const {
    const float level = scaledForLevelNum ? GetLevelInstanceDifficulty() : difficulty;
    if (const StaticWaveData* authored = FindStaticWave(staticWaves, wave)) {
        // The entry's own factors are multiplied with the level's, as they are when the enemy is
        // created, but the dynamic health multiplier of a running battle is left out.
        float score = 0;
        for (const CharacterInstanceData& entry : authored->enemyInstances)
            if (entry.cData)
                score += static_cast<float>(entry.cData->GetEScore(
                    level * entry.GetDifficulty(), entry.GetHealthDifficulty() * GetHealthDifficulty()));
        return score;
    }
    // With an average of 40, wave 2 scores 80 for its two enemies and wave 3 scores 120 for its
    // three.
    return GetAverageEScoreForRandomWaves(scaledForLevelNum) * static_cast<float>(wave % 2 + 2);
}

float LevelData::GetAverageEScoreForRandomWaves(bool scaledForLevelNum) const {
    const float level = scaledForLevelNum ? GetLevelInstanceDifficulty() : difficulty;
    const float health = GetHealthDifficulty();
    std::vector<const CharacterData*> fillers = GetFillersLtBlue();
    // Without fillers, or when the last one is empty, the average is 0 whatever the wanderers are
    // worth.
    if (fillers.empty() || !fillers.back()) return 0;
    float score = 0;
    // Fillers share a weight of 0.7 and wanderers 0.3, each group averaged over its whole list, so
    // an empty entry counts as strength 0. Fillers of 100 and 200 give 105, a single wanderer of
    // 300 adds 90, and the result is 195.
    for (const CharacterData* filler : fillers)
        if (filler) score += filler->GetEScore(level, health) * 0.7f / static_cast<float>(fillers.size());
    std::vector<const CharacterData*> wanderers = GetWanderers();
    for (const CharacterData* wanderer : wanderers)
        if (wanderer)
            score += wanderer->GetEScore(level, health) * 0.3f / static_cast<float>(wanderers.size());
    return score;
}

float LevelData::GetHighestWaveEScore(bool scaledForLevelNum) const {
    float highest = 0;
    for (int wave = 0; wave < numWaves; ++wave)
        highest = std::max(highest, GetEScore(wave, scaledForLevelNum));
    return highest;
}

// Passes each character with the level and health factors already multiplied in. The same
// character may be visited more than once, which suits a maximum but would distort a sum. Fillers
// and wanderers are visited even when every wave is authored, so the maximum can come from a bot
// that no wave fields.
template <class Visit>
void LevelData::ForEachPossibleEnemy(Visit visit) const {
    const float level = GetLevelInstanceDifficulty();
    const float health = GetHealthDifficulty();
    for (const StaticWaveData& wave : staticWaves)
        for (const CharacterInstanceData& entry : wave.enemyInstances)
            if (entry.cData)
                visit(*entry.cData, level * entry.GetDifficulty(), entry.GetHealthDifficulty() * health);
    for (const CharacterData* filler : GetFillersLtBlue())
        if (filler) visit(*filler, level, health);
    for (const CharacterData* wanderer : GetWanderers())
        if (wanderer) visit(*wanderer, level, health);
}

int LevelData::GetHighestEnemyEHealth() const {
    int highest = 0;
    ForEachPossibleEnemy([&](const CharacterData& bot, float level, float health) {
        highest = std::max(highest, bot.GetEHealth(level, health));
    });
    return highest;
}

int LevelData::GetHighestEnemyEDamage() const {
    int highest = 0;
    // Damage depends on the enemy level alone, so the health factor is ignored here.
    ForEachPossibleEnemy([&](const CharacterData& bot, float level, float) {
        highest = std::max(highest, bot.GetEDamage(level));
    });
    return highest;
}
