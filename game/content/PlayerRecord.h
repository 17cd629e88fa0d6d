// What content's records read of a save record: the counts the achievements measure and the step each
// has reached, whether a bot was built already, and the next campaign level. The save record (UserData)
// implements it; the record in use is reached through Hook<RecordInUse>().
#pragma once

#include <string>

#include "game/content/AchievementData.h"

class LevelData;

class PlayerRecord {
public:
    // The count an achievement of the type measures.
    virtual int AchievementProgress(AchievementType type) const = 0;
    // The index of the achievement's next step to collect.
    virtual int GetCurrentAchievementStep(const std::string& achievementID) const = 0;
    virtual bool BuiltABotAlready() const = 0;
    // The next campaign level to play; past the last one, the last one when returnLastIfNoMore is set.
    virtual LevelData* GetNextLevelData(bool returnLastIfNoMore) const = 0;

protected:
    ~PlayerRecord() = default;
};
