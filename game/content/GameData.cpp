#include "game/content/GameData.h"

#include "game/battle/combat/LevelData.h"
#include "game/content/BodyData.h"
#include "game/content/CharacterData.h"
#include "game/content/OrganData.h"
#include "game/content/OrganTypeData.h"
#include "game/player/LogError.h"

namespace {

// Walks the campaign in play order, counting the levels that are really there; stops when visit
// returns true.
template <class F>
void ForEachCampaignLevel(const std::vector<BodyData*>& bodies, F&& visit) {
    for (BodyData* body : bodies)
        for (OrganData* organ : body->organs)
            for (LevelData* level : organ->levels)
                if (visit(level, organ)) return;
}

int CountLevels(const BodyData* body) {
    int count = 0;
    for (const OrganData* organ : body->organs) count += static_cast<int>(organ->levels.size());
    return count;
}

}  // namespace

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
        ++n;
        return false;
    });
}

CharacterData* GameData::GetCharacterDataById(const std::string& id) const {
    if (CharacterData* bot = FindCharacterData(id)) return bot;
    LogError::Log("Couldn't find " + id + " in dictionary!", true);
    return nullptr;
}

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
        if (sum > levelIndex) return body;
    }
    return nullptr;
}

LevelData* GameData::GetLevelDataForLevelIndex(int levelIndex) const {
    LevelData* found = nullptr;
    int index = 0;
    ForEachCampaignLevel(allBodies, [&](LevelData* level, OrganData*) {
        if (index++ == levelIndex) found = level;
        return found != nullptr;
    });
    return found;
}

int GameData::GetLevelNumForLevelData(const LevelData* levelData) const {
    if (auto it = levelNumByLevelData.find(levelData); it != levelNumByLevelData.end()) return it->second;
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

LevelData* GameData::GetLevelOffsetFrom(const LevelData* ld, int offset) const {
    int start = GetLevelNumForLevelData(ld) - 1;
    int index = start + offset;
    while (index > start && !GetLevelDataForLevelIndex(index)) --index;
    return GetLevelDataForLevelIndex(index);
}

LevelData* GameData::GetLastCampaignLevel() const {
    if (allBodies.empty()) return nullptr;
    const BodyData* last = allBodies.back();
    if (last->organs.size() < 3 || last->organs[2]->levels.size() < 5) return nullptr;
    return last->organs[2]->levels[4];
}

int GameData::CountCampaignLevels() const {
    int count = 0;
    for (const BodyData* body : allBodies) count += CountLevels(body);
    return count;
}
