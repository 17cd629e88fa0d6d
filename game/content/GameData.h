// The content database: every authored record of the game and the lookups over them.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/abilities/AbilityDataFieldList2.h"
#include "game/battle/board/ColorEnum.h"
#include "game/content/AchievementData.h"
#include "game/content/CharacterRarity.h"
#include "game/content/OrganEnum.h"
#include "game/content/StoryLineData.h"

class BodyData;
class CharacterData;
class CharacterTemplateData;
class LevelData;
class OrganData;
class OrganTypeData;
class PlayerRecord;
class UserLootData;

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
    // The content editor's list of ability class names and the values each class reads; the game never
    // reads them.
    std::vector<std::string> abilityClassNames;
    std::vector<AbilityDataFieldList2> abilityDataFields2;
    // The campaign, in play order.
    std::vector<BodyData*> allBodies;
    // The event levels, in rotation order; not part of the campaign.
    std::vector<LevelData*> eventLevels;
    // The look of each organ kind.
    std::vector<OrganTypeData*> organTypeData;
    std::vector<AchievementData> achievements;
    // The words of the story scripts, by script id, then by step number from 1 (counting every step).
    std::map<std::string, std::map<int, StoryLineData>> storyLines;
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

    // ---- queries of the content editor and balancing tools; the game never asks them. Lists keep the
    // order of characterDatas unless they are sorted. Blue characters are the light blue ones.
    std::vector<std::string> GetAllCharacterIDs() const;
    std::vector<std::string> GetAllBlueCharacterIDs() const;
    std::vector<std::string> GetAllBlueCharacterIDs(CharacterRarity rarity) const;
    // The characters of that rarity that random rewards may draw (not excluded).
    std::vector<std::string> GetAllCharacterIDsOfRarity(CharacterRarity rarity) const;
    std::vector<std::string> GetAllCharacterTemplateIDs() const;
    // The first stat template of that name, or none.
    const CharacterTemplateData* GetCharacterTemplateDataById(const std::string& id) const;
    // The first entry for that class; an entry with no class name and no fields when there is none.
    AbilityDataFieldList2 GetAbilityDataFieldList2(const std::string& abilityClassName) const;
    // "<id>-<RARITY>-<enemy score at level 1>" per character, weakest first: by rarity, then score, then id.
    std::vector<std::string> GetAllCharacterIDsWithEPower() const;
    std::vector<std::string> GetAllBlueCharacterIDsWithEPower() const;
    // The place of the id's entry in the lists above; -1 when it has none.
    int FindCharacterIDIndexInEPowerList(const std::string& characterIDWithEPower) const;
    int FindBlueCharacterIDIndexInEPowerList(const std::string& characterIDWithEPower) const;
    // Without colour, whether full1's base id is base2; with it, whether full1 is base2 in one of colors2.
    static bool CharactersMatch(const std::string& full1, const std::string& base2,
                                const std::vector<ColorEnum>& colors2, bool considerColor);
    // Whether the bot, in any colour, is met in a campaign level before stopAtLevelData: in its authored
    // waves and, with includeRandom, among its fillers and wanderers.
    bool AppearsBeforeLevel(const CharacterData* cData, const LevelData* stopAtLevelData,
                            bool includeRandom) const;
    // The same over the event levels.
    bool AppearsInEventLevel(const CharacterData* cData, bool includeRandom) const;
    // An estimate of how often the campaign meets the bot: weighted chances in the random waves, rounded
    // up, plus its authored wave entries.
    int GetNumAppearances(const CharacterData* cData, bool considerColor) const;
    // A random bot reward of rarity UNCOMMON or above (UNCOMMON and red until the player has built a bot),
    // at the drop level of the player's next level. None, with an error, when the content has no bot of
    // the rarity drawn.
    std::shared_ptr<UserLootData> GetRandomUncommonRareEpicDrop(const PlayerRecord& userData) const;

private:
    // The bot's base id equals that of a character the level brings.
    bool MeetsInLevel(const std::string& baseID, const LevelData& level, bool includeRandom) const;
    std::vector<std::string> IDsWithEPower(bool blueOnly) const;

    std::vector<std::shared_ptr<void>> records_;
};
