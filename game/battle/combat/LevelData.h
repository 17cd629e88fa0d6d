// The authored record of one level: its waves, star goals, difficulty factors, extra turn time, ability
// charge factor and, for event levels, the settings that replace the organ's.
#pragma once

#include <string>
#include <vector>

#include "game/battle/board/ColorEnum.h"
#include "game/battle/combat/StaticWaveData.h"
#include "game/content/CharacterRarity.h"
#include "game/content/OrganEnum.h"
#include "game/content/StarData.h"

class CharacterData;
class Enemy;
struct LessonRules;

class LevelData {
public:
    // Chance that an enemy of a random wave takes one of the secondary colours.
    static constexpr float secondaryColorRate = 0.3f;
    // Chance that an enemy of a random wave is a wanderer; in the first wave it is higher.
    static constexpr float wandererRate = 0.3f;
    static constexpr float firstWaveWandererRate = 0.5f;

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
    // Whether the level can be played: it has a first authored wave, wanderers, and, when any of its waves
    // is random, fillers and primary colours to draw them from.
    bool IsConfigured() const;
    // Whether some wave from 0 to realNumWaves - 1 has no authored wave and is drawn at random.
    bool HasRandomWaves() const;

    // The rules of the level's tutorial script, when the scene has lessons; none for an event level.
    const LessonRules* GetTutorial() const;
    // Level of every bot this level drops (the rarity does not change it).
    int GetDropLevel(CharacterRarity rarity) const;
    // Levels below 6 keep their enemies at the wall: they start at 1 turn left and stay there.
    bool GetEnemiesAlwaysAtWall() const { return GetInUseLevelNum() < 6; }
    // The level's health factor, a stored 0 read as 1.
    float GetHealthDifficulty() const { return healthDifficulty == 0 ? 1 : healthDifficulty; }

    // ---- waves
    // The boss: in the last authored wave, the enemy at position 1 when it has more than one, else the
    // first. None for a level without an enemy in its last authored wave.
    const CharacterData* GetBoss() const;
    // The character ids of wave `index` in enemy order; creates the enemies unless simulateOnly. Writes the
    // level manager's wave bookkeeping either way.
    std::vector<std::string> LoadWave(int index, bool simulateOnly);
    // The ids of every wave of the level, without creating enemies; random waves draw anew on each call.
    std::vector<std::string> GetSimulatedNanobotsEncountered();
    // Creates one enemy of the wave being loaded, in the level manager's holder and lists.
    Enemy* CreateGameEnemy(const std::string& id, float instanceDifficulty, float healthDifficulty,
                           int enemyIndex, bool isStatic);
    // Appends a new empty authored wave for the index.
    StaticWaveData& AddStaticWave(int wave);
    // Distinct characters of the authored waves (later waves first, rarest first within a wave), then
    // the fillers in the level's colours; cut to `count` (-1 for all).
    std::vector<const CharacterData*> GetSampleAnimals(int count) const;

    // ---- difficulty and strength estimates
    // The enemy level of this level in play, fed to the enemy stat curves.
    float GetLevelInstanceDifficulty() const;
    static float GetLevelInstanceDifficulty(int levelNum, float difficulty);
    // Strength of one wave: an authored wave's enemies summed, a random one as its size times the
    // random-wave average. Scaled by the level's enemy level, or by the raw difficulty factor only.
    float GetEScore(int wave, bool scaledForLevelNum) const;
    float GetAverageEScoreForRandomWaves(bool scaledForLevelNum) const;
    // The strongest of waves 0 to numWaves - 1 (numWaves also on event levels); 0 without waves.
    float GetHighestWaveEScore(bool scaledForLevelNum) const;
    // The highest health, and damage, of any enemy the level can field; the scale of the health bars.
    int GetHighestEnemyEHealth() const;
    int GetHighestEnemyEDamage() const;

private:
    // A new id for a random wave's enemy: a wanderer (at the wave's wanderer chance, while the level has
    // a first wanderer) or a filler, in a secondary (at secondaryColorRate) or a primary colour.
    std::string DrawRandomEnemyID(int index, float wandererChance) const;
    // Every enemy the level can field at its own level and health factor: authored entries, fillers and
    // named wanderers.
    template <class Visit>
    void ForEachPossibleEnemy(Visit visit) const;
};
