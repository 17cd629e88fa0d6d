/*
 * Answers lookups over the authored record lists, using three maps as shortcuts for character ids
 * and campaign levels. InitDictionary fills the maps from the lists, so it belongs after loading
 * and after a later change to the lists; a key missing from its map is still searched for in the
 * lists, but a stale entry would be returned as it is. Level indexes count from 0 and level
 * numbers from 1, and both follow one walk through bodies, organs and levels. The later queries
 * build id lists, estimate where a bot is met and draw a random bot reward from the same records.
 */
#include "game/content/GameData.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <tuple>

#include "engine/core/Random.h"
#include "game/battle/board/ColorEnumHelper.h"
#include "game/battle/combat/LevelData.h"
#include "game/content/BodyData.h"
#include "game/content/CharacterData.h"
#include "game/content/CharacterTemplateData.h"
#include "game/content/OrganData.h"
#include "game/content/OrganTypeData.h"
#include "game/content/PlayerRecord.h"
#include "game/player/LogError.h"
#include "game/player/UserLootData.h"

namespace {

// Walks the campaign in play order, counting the levels that are really there; stops when visit
// returns true.
template <class F>
void ForEachCampaignLevel(const std::vector<BodyData*>& bodies, F&& visit) {
    // The return leaves all three loops at once, where a break would only end the current organ.
    // Bodies and organs are dereferenced unchecked, so the lists must hold no null ones.
    for (BodyData* body : bodies)
        for (OrganData* organ : body->organs)
            for (LevelData* level : organ->levels)
                if (visit(level, organ)) return;
}

// The name the strength lists give a bot's rarity: "COMMON", "UNCOMMON", ...
std::string RarityName(const CharacterData& bot) {
    std::string name = bot.GetRarity();
    // The unsigned char parameter is needed because toupper is undefined for a negative char.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
    return name;
}

// The characters that pass `keep`, by id, in list order.
template <class F>
std::vector<std::string> IDsOf(const std::vector<CharacterData*>& characters, F&& keep) {
    std::vector<std::string> ids;
    for (const CharacterData* bot : characters)
        if (keep(*bot)) ids.push_back(bot->name);
    return ids;
}

bool IsBlue(const CharacterData& bot) {
    return bot.color == ColorEnum::Ltblue;
}

// Sums the real list sizes instead of assuming 3 organs of 5 levels, so body offsets agree with
// ForEachCampaignLevel when an organ is shorter or longer.
int CountLevels(const BodyData* body) {
    int count = 0;
    for (const OrganData* organ : body->organs) count += static_cast<int>(organ->levels.size());
    return count;
}

}  // namespace

// Clears each map before filling it, so it can be run again. On a duplicate, emplace keeps the
// first record, which is also the one a scan of the list would find.
void GameData::InitDictionary() {
    characterDataByID.clear();
    for (CharacterData* bot : characterDatas)
        if (!characterDataByID.emplace(bot->name, bot).second)
            LogError::Log("character " + bot->name + " is listed twice in the content", true);
    organDataByLevelData.clear();
    levelNumByLevelData.clear();
    int n = 1;
    ForEachCampaignLevel(allBodies, [&](LevelData* level, OrganData* organ) {
        if (!levelNumByLevelData.emplace(level, n).second)
            LogError::Log("level " + level->name + " is listed twice in the campaign", true);
        organDataByLevelData.emplace(level, organ);
        // Counts a repeated level too, which keeps number = index + 1 for the levels after it: in
        // A, B, A, C the level C gets number 4 and sits at index 3.
        ++n;
        return false;
    });
}

CharacterData* GameData::GetCharacterDataById(const std::string& id) const {
    if (CharacterData* bot = FindCharacterData(id)) return bot;
    LogError::Log("Couldn't find " + id + " in dictionary!", true);
    return nullptr;
}

// The scan after the map makes this work before InitDictionary has run and for characters added
// since, at the cost of a full pass for an id that does not exist.
CharacterData* GameData::FindCharacterData(const std::string& id) const {
    if (auto it = characterDataByID.find(id); it != characterDataByID.end()) return it->second;
    for (CharacterData* bot : characterDatas)
        if (bot->name == id) return bot;
    return nullptr;
}

const OrganTypeData* GameData::GetOrganTypeData(OrganEnum organ) const {
    for (const OrganTypeData* look : organTypeData)
        if (look->organ == organ) return look;
    return nullptr;
}

// Adds up the bodies before the one asked for: with 15 levels in each, the third body starts at
// index 30. Bodies are compared by pointer, not by content.
int GameData::GetStartingLevelIndexForBody(const BodyData* bodyData) const {
    int index = 0;
    for (const BodyData* body : allBodies) {
        if (body == bodyData) return index;
        index += CountLevels(body);
    }
    return index;
}

BodyData* GameData::GetBodyDataForLevelIndex(int levelIndex) const {
    int sum = 0;
    for (BodyData* body : allBodies) {
        sum += CountLevels(body);
        // The comparison is strict because sum is the index just past this body. With two bodies
        // of 15 levels, index 14 gives the first (15 > 14) and index 15 the second (30 > 15).
        if (sum > levelIndex) return body;
    }
    return nullptr;
}

LevelData* GameData::GetLevelDataForLevelIndex(int levelIndex) const {
    LevelData* found = nullptr;
    int index = 0;
    ForEachCampaignLevel(allBodies, [&](LevelData* level, OrganData*) {
        // The index advances on every visit, matched or not. A negative index never matches, so
        // the walk runs to its end and the result stays null.
        if (index++ == levelIndex) found = level;
        return found != nullptr;
    });
    return found;
}

int GameData::GetLevelNumForLevelData(const LevelData* levelData) const {
    if (auto it = levelNumByLevelData.find(levelData); it != levelNumByLevelData.end()) return it->second;
    // Numbers start at 1, which leaves 0 free to mean "not found"; that 0 is also what is returned
    // after the error is logged.
    int n = 1, found = 0;
    ForEachCampaignLevel(allBodies, [&](LevelData* level, OrganData*) {
        if (level == levelData) found = n;
        ++n;
        return found != 0;
    });
    if (found == 0) LogError::Log("Could not find level data", true);
    return found;
}

OrganData* GameData::GetOrganDataForLevelData(const LevelData* levelData) const {
    if (auto it = organDataByLevelData.find(levelData); it != organDataByLevelData.end()) return it->second;
    OrganData* found = nullptr;
    ForEachCampaignLevel(allBodies, [&](LevelData* level, OrganData* organ) {
        if (level == levelData) found = organ;
        return found != nullptr;
    });
    if (!found) LogError::Log("Could not find level data", true);
    return found;
}

// Only a forward offset is pulled back to an existing level. With 30 levels, number 29 and offset
// 5, start is 28 and index 33 steps down to 29, the last level. A negative offset skips the loop
// and gives null when it lands before the first level.
LevelData* GameData::GetLevelOffsetFrom(const LevelData* ld, int offset) const {
    int start = GetLevelNumForLevelData(ld) - 1;
    int index = start + offset;
    while (index > start && !GetLevelDataForLevelIndex(index)) --index;
    return GetLevelDataForLevelIndex(index);
}

LevelData* GameData::GetLastCampaignLevel() const {
    if (allBodies.empty()) return nullptr;
    const BodyData* last = allBodies.back();
    // The organ count is tested first, so organs[2] is read only when it exists.
    if (last->organs.size() < 3 || last->organs[2]->levels.size() < 5) return nullptr;
    return last->organs[2]->levels[4];
}

int GameData::CountCampaignLevels() const {
    int count = 0;
    for (const BodyData* body : allBodies) count += CountLevels(body);
    return count;
}

// ---- queries of the content editor and balancing tools

std::vector<std::string> GameData::GetAllCharacterIDs() const {
    return IDsOf(characterDatas, [](const CharacterData&) { return true; });
}

std::vector<std::string> GameData::GetAllBlueCharacterIDs() const {
    return IDsOf(characterDatas, IsBlue);
}

std::vector<std::string> GameData::GetAllBlueCharacterIDs(CharacterRarity rarity) const {
    return IDsOf(characterDatas,
                 [&](const CharacterData& bot) { return IsBlue(bot) && bot.rarity == rarity; });
}

// GetRandomUncommonRareEpicDrop draws from this list too, so the exclude flag tested here also
// keeps a bot out of those rewards.
std::vector<std::string> GameData::GetAllCharacterIDsOfRarity(CharacterRarity rarity) const {
    return IDsOf(characterDatas,
                 [&](const CharacterData& bot) { return bot.rarity == rarity && !bot.exclude; });
}

std::vector<std::string> GameData::GetAllCharacterTemplateIDs() const {
    std::vector<std::string> ids;
    for (const CharacterTemplateData* stats : characterTemplateDatas) ids.push_back(stats->name);
    return ids;
}

const CharacterTemplateData* GameData::GetCharacterTemplateDataById(const std::string& id) const {
    for (const CharacterTemplateData* stats : characterTemplateDatas)
        if (stats->name == id) return stats;
    return nullptr;
}

AbilityDataFieldList2 GameData::GetAbilityDataFieldList2(const std::string& abilityClassName) const {
    for (const AbilityDataFieldList2& entry : abilityDataFields2)
        if (entry.className == abilityClassName) return entry;
    return {};
}

// Sorts tuples rather than the finished texts, so that scores compare as numbers: 9 comes before
// 120. The record pointer is carried along for RarityName and takes part in the order only when
// rarity, score and id are all equal.
std::vector<std::string> GameData::IDsWithEPower(bool blueOnly) const {
    // Every character needs an enemy template with a cooldown above 0, as the content check makes sure.
    std::vector<std::tuple<CharacterRarity, int, std::string, const CharacterData*>> rows;
    for (const CharacterData* bot : characterDatas)
        if (!blueOnly || IsBlue(*bot)) rows.emplace_back(bot->rarity, bot->GetEScore(1, 1), bot->name, bot);
    std::sort(rows.begin(), rows.end());
    std::vector<std::string> texts;
    for (const auto& [rarity, score, id, bot] : rows)
        texts.push_back(id + "-" + RarityName(*bot) + "-" + std::to_string(score));
    return texts;
}

std::vector<std::string> GameData::GetAllCharacterIDsWithEPower() const {
    return IDsWithEPower(false);
}

std::vector<std::string> GameData::GetAllBlueCharacterIDsWithEPower() const {
    return IDsWithEPower(true);
}

namespace {

// Compares only the part of an entry before its first '-', so the argument must be the bare id,
// and an id must not contain '-' itself.
int IndexByID(const std::vector<std::string>& texts, const std::string& id) {
    for (size_t i = 0; i < texts.size(); ++i)
        if (texts[i].substr(0, texts[i].find('-')) == id) return static_cast<int>(i);
    return -1;
}

}  // namespace

// Builds and sorts the whole list on each call, so keep the result rather than calling this in a
// loop. The index fits GetAllCharacterIDsWithEPower only, not the blue list.
int GameData::FindCharacterIDIndexInEPowerList(const std::string& characterIDWithEPower) const {
    return IndexByID(GetAllCharacterIDsWithEPower(), characterIDWithEPower);
}

int GameData::FindBlueCharacterIDIndexInEPowerList(const std::string& characterIDWithEPower) const {
    return IndexByID(GetAllBlueCharacterIDsWithEPower(), characterIDWithEPower);
}

// Without considerColor, colors2 is ignored. With it, base "1_CC_sentinel" and a colour named
// "red" match the id "1_CC_sentinel_red", and an empty colors2 matches nothing.
bool GameData::CharactersMatch(const std::string& full1, const std::string& base2,
                               const std::vector<ColorEnum>& colors2, bool considerColor) {
    if (!considerColor) return CharacterData::IDToBaseID(full1) == base2;
    return std::any_of(colors2.begin(), colors2.end(), [&](ColorEnum color) {
        return full1 == base2 + "_" + ColorEnumHelper::ColorEnumToString(color);
    });
}

// Comparing base ids lets the light blue fillers stand for their bot in any colour. Null
// characters in waves or lists are skipped.
bool GameData::MeetsInLevel(const std::string& baseID, const LevelData& level, bool includeRandom) const {
    auto meets = [&](const CharacterData* bot) { return bot && bot->GetBaseID() == baseID; };
    for (const StaticWaveData& wave : level.staticWaves)
        for (const CharacterInstanceData& enemy : wave.enemyInstances)
            if (meets(enemy.cData)) return true;
    if (!includeRandom) return false;
    for (const auto& list : {level.GetFillersLtBlue(), level.GetWanderers()})
        if (std::any_of(list.begin(), list.end(), meets)) return true;
    return false;
}

bool GameData::AppearsBeforeLevel(const CharacterData* cData, const LevelData* stopAtLevelData,
                                  bool includeRandom) const {
    bool met = false;
    std::string baseID = cData->GetBaseID();
    ForEachCampaignLevel(allBodies, [&](LevelData* level, OrganData*) {
        // Tested before the level's enemies, so the stop level itself does not count. If it is
        // null or not in the campaign, the whole campaign is searched.
        if (level == stopAtLevelData) return true;
        met = MeetsInLevel(baseID, *level, includeRandom);
        return met;
    });
    return met;
}

bool GameData::AppearsInEventLevel(const CharacterData* cData, bool includeRandom) const {
    std::string baseID = cData->GetBaseID();
    return std::any_of(eventLevels.begin(), eventLevels.end(),
                       [&](const LevelData* level) { return MeetsInLevel(baseID, *level, includeRandom); });
}

int GameData::GetNumAppearances(const CharacterData* cData, bool considerColor) const {
    // The chance weights of one random-wave place, per organ: a brain's waves are shorter.
    constexpr float FILLER_SECONDARY = 1.90575f, FILLER_BRAIN = 2.541f, FILLER_OTHER = 8.8935f;
    // Both rows keep the same proportions: the brain weight is the other weight divided by 3.5,
    // and the secondary weight is 0.75 of the brain weight.
    constexpr float WANDERER_SECONDARY = 0.41283f, WANDERER_BRAIN = 0.55044f, WANDERER_OTHER = 1.92654f;
    float weighted = 0;
    int authored = 0;
    for (const BodyData* body : allBodies)
        for (const OrganData* organ : body->organs) {
            const OrganTypeData* look = GetOrganTypeData(organ->organ);
            std::vector<ColorEnum> colors;
            if (look) {
                colors = look->primaryColors;
                colors.insert(colors.end(), look->secondaryColors.begin(), look->secondaryColors.end());
            }
            // Without considerColor this stays false and the primary weights apply. An organ kind
            // with no look has no colours, so its fillers and wanderers cannot match when colour
            // counts.
            bool secondary =
                considerColor && (!look || std::find(look->primaryColors.begin(), look->primaryColors.end(),
                                                     cData->color) == look->primaryColors.end());
            bool brain = organ->organ == OrganEnum::BRAIN;
            for (CharacterSpecies species : organ->families)
                if (species != CharacterSpecies::NONE &&
                    CharactersMatch(cData->name, CharacterData::FillerBaseID(species), colors,
                                    considerColor)) {
                    // A secondary colour takes precedence over the brain weight. The break counts
                    // the filler once per organ, even if a species is listed twice; the wanderers
                    // below add their weight for each matching entry.
                    weighted += secondary ? FILLER_SECONDARY : brain ? FILLER_BRAIN : FILLER_OTHER;
                    break;
                }
            for (const CharacterData* wanderer : organ->wanderers)
                if (wanderer && CharactersMatch(cData->name, wanderer->GetBaseID(), colors, considerColor))
                    weighted += secondary ? WANDERER_SECONDARY : brain ? WANDERER_BRAIN : WANDERER_OTHER;
            for (const LevelData* level : organ->levels)
                for (const StaticWaveData& wave : level->staticWaves)
                    for (const CharacterInstanceData& enemy : wave.enemyInstances)
                        if (enemy.cData && CharactersMatch(cData->name, enemy.cData->GetBaseID(),
                                                           {enemy.cData->color}, considerColor))
                            ++authored;
        }
    // Rounds up once, after the sum: two secondary wanderer matches give 0.82566, which becomes 1,
    // and 3 authored entries make 4. Rounding each match would give 5.
    return static_cast<int>(std::ceil(weighted)) + authored;
}

std::shared_ptr<UserLootData> GameData::GetRandomUncommonRareEpicDrop(const PlayerRecord& userData) const {
    constexpr CharacterRarity DRAWN[] = {CharacterRarity::EPIC, CharacterRarity::RARE,
                                         CharacterRarity::UNCOMMON};
    // The rates need not add up to 1, since the roll spans their sum.
    float total = 0;
    for (CharacterRarity rarity : {CharacterRarity::UNCOMMON, CharacterRarity::RARE, CharacterRarity::EPIC})
        total += CharacterData::RarityToDropRate(rarity);
    float r = engine::Random::Range(0.0f, total);
    // Walks the rates, taking each one missed off the roll. With example rates of 1, 3 and 6 for
    // epic, rare and uncommon, a roll of 3.5 misses epic, becomes 2.5 and lands on rare. Uncommon
    // is preset in case rounding lets the roll pass every rate.
    CharacterRarity rarity = CharacterRarity::UNCOMMON;
    for (CharacterRarity candidate : DRAWN) {
        float rate = CharacterData::RarityToDropRate(candidate);
        if (r < rate) {
            rarity = candidate;
            break;
        }
        r -= rate;
    }
    // A player who has not built a bot yet gets an uncommon red one.
    bool firstBot = !userData.BuiltABotAlready();
    // Must come before the id list and the drop level, which both depend on the final rarity.
    if (firstBot) rarity = CharacterRarity::UNCOMMON;
    std::vector<std::string> ids = GetAllCharacterIDsOfRarity(rarity);
    if (ids.empty()) {
        LogError::Log("No bot of rarity " + std::to_string(static_cast<int>(rarity)) + " to drop", false);
        return nullptr;
    }
    // The index is valid only if Range leaves out its upper bound; the empty list has already been
    // turned away.
    std::string id = ids[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(ids.size())))];
    // Swapping the colour relies on the content rule that a bot that is not EPIC exists in all
    // five colours.
    if (firstBot) id = CharacterData::IDToBaseID(id) + "_red";
    auto drop = std::make_shared<UserLootData>();
    drop->type = LootType::ANIMAL;
    drop->quantity = 1;
    drop->characterID = id;
    // With no next level to take a drop level from, the reward falls back to level 1.
    const LevelData* next = userData.GetNextLevelData(true);
    drop->level = next ? next->GetDropLevel(rarity) : 1;
    return drop;
}
