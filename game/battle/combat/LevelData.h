// The authored record of one level.
#pragma once

#include <string>
#include <vector>

class LevelData {
public:
    // The record's asset name: the level id that save records and usage events use.
    std::string name;
    // The name shown in the level preview and the pause dialog.
    std::string displayName;
    // An event level: outside the campaign numbering.
    bool isEvent = false;
    // Event levels: the level number for each event difficulty 0, 1, 2.
    std::vector<int> eventLevelNums;

    // The one-based level number: for an event level its number at that difficulty, for a campaign level
    // its position in campaign order.
    int GetLevelNum(int eventLevelDifficulty) const;
    // The level number in play, at the level manager's event difficulty.
    int GetInUseLevelNum() const;
    // -1 for an event level, otherwise the level's 0-based campaign index.
    int globalLevelIndex() const;
};
