#include "game/content/GameData.h"

#include "game/battle/combat/LevelData.h"
#include "game/content/BodyData.h"
#include "game/content/OrganData.h"
#include "game/player/LogError.h"

namespace {

// Walks the campaign in play order; stops when visit returns true.
template <class F>
void ForEachCampaignLevel(const std::vector<BodyData*>& bodies, F&& visit) {
    for (BodyData* body : bodies)
        for (OrganData* organ : body->organs)
            for (LevelData* level : organ->levels)
                if (visit(level, organ)) return;
}

}  // namespace

void GameData::InitDictionary() {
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
