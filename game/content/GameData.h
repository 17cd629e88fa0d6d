// The content database: every authored record of the game and the lookups over them.
#pragma once

#include <map>
#include <memory>
#include <vector>

class BodyData;
class LevelData;
class OrganData;

class GameData {
public:
    GameData() = default;
    GameData(const GameData&) = delete;
    GameData& operator=(const GameData&) = delete;

    // The campaign, in play order.
    std::vector<BodyData*> allBodies;
    // The event levels, in rotation order; not part of the campaign.
    std::vector<LevelData*> eventLevels;
    // Built at start-up, keyed by the level record itself.
    std::map<const LevelData*, int> levelNumByLevelData;
    std::map<const LevelData*, OrganData*> organDataByLevelData;

    // Creates a record owned by this content; the lists refer to records by pointer and share them.
    template <class T>
    T* Add() {
        auto record = std::make_shared<T>();
        T* raw = record.get();
        records_.push_back(std::move(record));
        return raw;
    }

    // Builds the lookup maps.
    void InitDictionary();
    // A campaign level's number from 1; a level outside the campaign is a fatal error.
    int GetLevelNumForLevelData(const LevelData* levelData) const;
    // The organ holding a campaign level; a level outside the campaign is a fatal error.
    OrganData* GetOrganDataForLevelData(const LevelData* levelData) const;

private:
    std::vector<std::shared_ptr<void>> records_;
};
