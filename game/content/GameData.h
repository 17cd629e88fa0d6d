// The content database: every authored record of the game and the lookups over them.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/content/AchievementData.h"
#include "game/content/OrganEnum.h"

class BodyData;
class CharacterData;
class CharacterTemplateData;
class LevelData;
class OrganData;
class OrganTypeData;

class GameData {
public:
    GameData() = default;
    GameData(const GameData&) = delete;
    GameData& operator=(const GameData&) = delete;
    // Moving keeps every record where it is, so the lists and maps stay valid.
    GameData(GameData&&) = default;
    GameData& operator=(GameData&&) = default;

    // Every bot, one record per colour variant; a record's name is its character id.
    std::vector<CharacterData*> characterDatas;
    // The stat templates the character records point to.
    std::vector<CharacterTemplateData*> characterTemplateDatas;
    // The campaign, in play order.
    std::vector<BodyData*> allBodies;
    // The event levels, in rotation order; not part of the campaign.
    std::vector<LevelData*> eventLevels;
    // The look of each organ kind.
    std::vector<OrganTypeData*> organTypeData;
    std::vector<AchievementData> achievements;
    // Built at start-up. The level maps are keyed by the level record itself.
    std::map<std::string, CharacterData*> characterDataByID;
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
    // The character with that id; a missing id is a fatal error.
    CharacterData* GetCharacterDataById(const std::string& id) const;
    // The character with that id, or none, without an error.
    CharacterData* FindCharacterData(const std::string& id) const;
    // The first look of that organ kind, or none.
    const OrganTypeData* GetOrganTypeData(OrganEnum organ) const;
    // The level index of a body's first level (for a body not in the campaign, the number of all levels).
    int GetStartingLevelIndexForBody(const BodyData* bodyData) const;
    // The body holding a level index; none at or past the end.
    BodyData* GetBodyDataForLevelIndex(int levelIndex) const;
    // The campaign level at an index; none outside the campaign.
    LevelData* GetLevelDataForLevelIndex(int levelIndex) const;
    // A campaign level's number from 1; a level outside the campaign is a fatal error.
    int GetLevelNumForLevelData(const LevelData* levelData) const;
    // The organ holding a campaign level; a level outside the campaign is a fatal error.
    OrganData* GetOrganDataForLevelData(const LevelData* levelData) const;
    // The level `offset` places after ld, or the nearest one before it when that is past the end.
    LevelData* GetLevelOffsetFrom(const LevelData* ld, int offset) const;
    // The level in slot 5 of the third organ of the last body: the campaign's last level when the
    // content is complete; none when the campaign is shorter.
    LevelData* GetLastCampaignLevel() const;
    // The number of campaign levels.
    int CountCampaignLevels() const;

private:
    std::vector<std::shared_ptr<void>> records_;
};
