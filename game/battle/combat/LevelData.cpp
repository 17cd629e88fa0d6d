#include "game/battle/combat/LevelData.h"

#include "game/battle/combat/LevelManager.h"
#include "game/content/GameDataManager.h"
#include "game/player/LogError.h"

int LevelData::GetLevelNum(int eventLevelDifficulty) const {
    if (isEvent) {
        if (eventLevelDifficulty < 0 || eventLevelDifficulty >= static_cast<int>(eventLevelNums.size()))
            LogError::Log("event level " + name + " has no level number for difficulty " +
                              std::to_string(eventLevelDifficulty),
                          true);
        return eventLevelNums[eventLevelDifficulty];
    }
    GameDataManager* content = GameDataManager::instance();
    if (!content) LogError::Log("Could not find level data", true);
    return content->gameData.GetLevelNumForLevelData(this);
}

int LevelData::GetInUseLevelNum() const {
    LevelManager* levels = LevelManager::instance();
    return GetLevelNum(levels ? levels->eventLevelDifficulty : 0);
}

int LevelData::globalLevelIndex() const {
    return isEvent ? -1 : GetLevelNum(0) - 1;
}
