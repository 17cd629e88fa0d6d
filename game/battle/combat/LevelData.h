// The authored record of one level: its waves, star goals, difficulty factors, extra turn time, ability
// charge factor and, for event levels, the settings that replace the organ's.
#pragma once

#include <string>
#include <vector>

#include "game/battle/board/ColorEnum.h"
#include "game/battle/combat/StaticWaveData.h"
#include "game/content/OrganEnum.h"
#include "game/content/StarData.h"

class CharacterData;

class LevelData {
public:
    // The record's asset name: the level id that save records and usage events use.
    std::string name;
    // Number of waves of a campaign level (event levels take theirs from the difficulty).
    int numWaves = 0;
    // Authored waves; each replaces the random wave of its index. The last one is the boss wave.
    std::vector<StaticWaveData> staticWaves;
    // The level's star goals in order.
    std::vector<StarData> stars;
    // The name shown in the level preview and the pause dialog.
    std::string displayName;
    // Factor on the enemy level of every enemy.
    float difficulty = 1;
    // Factor on every enemy's health; a stored 0 counts as 1.
    float healthDifficulty = 1;
    // Above 0 marks the organ's boss level.
    int bossOrganStars = 0;
    // Seconds added to every turn timer.
    float extraTime = 0;
    // Factor on all ability charge gained in the level.
    float abilityChargeMultiplier = 1;
    // An event level: outside the campaign numbering.
    bool isEvent = false;
    // Event levels: the level number for each event difficulty 0, 1, 2.
    std::vector<int> eventLevelNums;
    // Event levels: the enemy colours (campaign levels take their organ's).
    std::vector<ColorEnum> eventPrimaryColors;
    std::vector<ColorEnum> eventSecondaryColors;
    // Event levels: the organ kind whose look gives the background.
    OrganEnum eventOrgan = OrganEnum::KIDNEY;
    // Event levels: filler enemies (only their base id is used) and wanderers.
    std::vector<const CharacterData*> eventFillers;
    std::vector<const CharacterData*> eventWanderers;

    // The one-based level number: for an event level its number at that difficulty, for a campaign level
    // its position in campaign order.
    int GetLevelNum(int eventLevelDifficulty) const;
    // The level number in play, at the level manager's event difficulty.
    int GetInUseLevelNum() const;
    // -1 for an event level, otherwise the level's 0-based campaign index.
    int globalLevelIndex() const;
    // The waves of the level in play: an event level has 5, 7 or 9 by its difficulty.
    int realNumWaves() const;
    // Experience for winning the level.
    int GetLevelXP() const { return GetLevelXP(GetInUseLevelNum()); }
    static int GetLevelXP(int levelNum);
    // How strongly the refill helps the player: only on campaign levels 6 to 30.
    float handicapTarget() const;
    // The event difficulty to offer next: 0 on a campaign level and on an event level never played,
    // else the save record's, at most 2.
    int nextEventLevelDifficulty() const;
    // The name of the level's battle background template: the organ look's background at the level's
    // campaign index, or for an event level at its place among the event levels; "" when there is none.
    std::string backgroundsPrefab() const;

    // The enemy colours of the level.
    std::vector<ColorEnum> primaryColors() const;
    std::vector<ColorEnum> secondaryColors() const;
    // The ids of the level's filler bots in light blue.
    std::vector<std::string> GetFillerIDsLtBlue() const;
    std::vector<const CharacterData*> GetFillersLtBlue() const;
    // The wanderers that may join the level's random waves.
    std::vector<const CharacterData*> GetWanderers() const;
    // Whether the level can be played.
    bool IsConfigured() const;
};
