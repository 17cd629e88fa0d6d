#include "game/battle/combat/LevelData.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "game/battle/combat/LevelManager.h"
#include "game/content/CharacterData.h"
#include "game/content/GameDataManager.h"
#include "game/content/OrganData.h"
#include "game/content/OrganTypeData.h"
#include "game/player/LogError.h"
#include "game/player/UserDataManager.h"

namespace {

GameData& Content() {
    GameDataManager* content = GameDataManager::instance();
    if (!content) LogError::Log("Could not find level data", true);
    return content->gameData;
}

int EventDifficultyInPlay() {
    LevelManager* levels = LevelManager::instance();
    return levels ? levels->eventLevelDifficulty : 0;
}

}  // namespace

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
        default:
            return numWaves;
    }
}

int LevelData::GetLevelXP(int levelNum) {
    return static_cast<int>(std::floor(static_cast<float>(levelNum) + 20.0f));
}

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
    return std::clamp(played->difficultyToPlayNext, 0, 2);
}

std::string LevelData::backgroundsPrefab() const {
    GameData& content = Content();
    if (isEvent) {
        const OrganTypeData* look = content.GetOrganTypeData(eventOrgan);
        auto place = std::find(content.eventLevels.begin(), content.eventLevels.end(), this);
        if (!look || place == content.eventLevels.end()) return "";
        return look->GetBackgroundPrefab(static_cast<int>(place - content.eventLevels.begin()));
    }
    const OrganTypeData* look = content.GetOrganTypeData(content.GetOrganDataForLevelData(this)->organ);
    return look ? look->GetBackgroundPrefab(globalLevelIndex()) : "";
}

std::vector<ColorEnum> LevelData::primaryColors() const {
    if (isEvent) return eventPrimaryColors;
    const OrganTypeData* look = Content().GetOrganTypeData(Content().GetOrganDataForLevelData(this)->organ);
    return look ? look->primaryColors : std::vector<ColorEnum>{};
}

std::vector<ColorEnum> LevelData::secondaryColors() const {
    if (isEvent) return eventSecondaryColors;
    const OrganTypeData* look = Content().GetOrganTypeData(Content().GetOrganDataForLevelData(this)->organ);
    return look ? look->secondaryColors : std::vector<ColorEnum>{};
}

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
    if (staticWaves.empty() || staticWaves.front().enemyInstances.empty()) return false;
    if (isEvent)
        return !eventWanderers.empty() && !eventFillers.empty() && !eventPrimaryColors.empty() &&
               !eventLevelNums.empty();
    std::vector<const CharacterData*> wanderers = GetWanderers();
    return !wanderers.empty() && wanderers.front() != nullptr;
}
