// The player's save record: everything the game remembers between runs, and the rules that read or
// change it. Operations change the record in memory only; callers save when they want a change kept.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/NrbfRecord.h"
#include "game/battle/board/ColorEnum.h"
#include "game/content/CharacterSpecies.h"
#include "game/content/PlayerRecord.h"
#include "game/player/LootType.h"
#include "game/player/UserAchievementData.h"
#include "game/player/UserEventLevelData.h"
#include "game/player/UserHeroData.h"
#include "game/player/UserLevelData.h"
#include "game/player/UserLootData.h"
#include "game/player/UserTeamData.h"

class BodyData;
class GameData;
class LevelData;
class OrganData;

// The saved fields keep their save-file names and types; their declaration order is the file's order,
// so new fields go in at their own place, not at the end.
class UserData : public PlayerRecord {
public:
    // The wrench limit and the time for one wrench, in seconds; nothing reads them.
    static constexpr int maxWrenches = 6;
    static constexpr int wrenchReplenishTime = 900;
    // Flags. A finished tutorial's flag is the prefix followed by its id.
    static constexpr const char* USERFLAG_TUTORIAL_ = "Tutorial_";
    // Followed by "1" or "2".
    static constexpr const char* USERFLAG_FEEDBACK_DLG = "FeedbackDlg_";
    static constexpr const char* USERFLAG_ACCEPTED_GDPR_DIALOG = "AcceptGDPR";
    static constexpr const char* USERFLAG_BACKUP_REMINDER = "BackupReminder";
    static constexpr const char* USERFLAG_NO_SHOW_RATINGS_DIALOG_1 = "NoShowRatingsDialog1";
    static constexpr const char* USERFLAG_NO_SHOW_RATINGS_DIALOG_2 = "NoShowRatingsDialog2";
    // The bot every new player starts with.
    static constexpr const char* STARTER_BOT = "1_CC_sentinel_ltblue";
    // The largest team that new bots join by themselves.
    static constexpr int MAX_TEAM_SIZE = 5;
    // Seconds from one free gift to the next.
    static constexpr int GIFT_WAIT_SECONDS = 14400;
    // The most experience a record read from a file may hold: far beyond play, where a level won gives
    // some 20 to 200.
    static constexpr int32_t MAX_XP = 10'000'000;
    // The most wrenches a record read from a file may hold: nothing spends them and nothing but the
    // limit, which no rule reads, keeps their count small.
    static constexpr int32_t MAX_HELD_WRENCHES = 99;
    // The waits a record read from a file may have ahead of the clock beyond their own longest: a day
    // of clock adjustments.
    static constexpr int32_t CLOCK_SLACK = 86400;

    // ---- saved
    // The owned bots, one per character id, in the order they were gained.
    std::vector<std::shared_ptr<UserHeroData>> heroes;
    // Three once initialised. Team 0 is the one new bots join and the best-team search fills.
    std::vector<std::shared_ptr<UserTeamData>> teams;
    // One per campaign level won, in campaign order: its count is the index of the next level.
    std::vector<std::shared_ptr<UserLevelData>> levelsCompleted;
    // One per event level played.
    std::vector<std::shared_ptr<UserEventLevelData>> eventLevelsCompleted;
    // Coins, crystals and spare parts; every stack holds at least 1.
    std::vector<std::shared_ptr<UserLootData>> loot;
    // The last step collected, per achievement.
    std::vector<std::shared_ptr<UserAchievementData>> achievements;
    // Once-only markers, each at most once.
    std::vector<std::string> flags;
    // The name typed in the user-name dialog.
    std::string playerName;
    // The online user id; nothing in the game sets it.
    std::string userID;
    // Never set or read.
    std::string installSource;
    // Experience; the player level follows from it.
    int32_t xp = 0;
    // Nothing in the game sets it; the reward-drop query reads it.
    bool builtANanobotAlready = false;
    // A character id the next free gift offers first as its free upgrade; the free gift clears it.
    std::optional<std::string> preselectedFreeUpgradeBot;
    // Nothing in the game spends wrenches.
    int32_t currentWrenches = 0;
    // Never read or written (Unix seconds).
    int32_t nextWrenchTime = 0;
    // The free gift can be collected from this time on (Unix seconds).
    int32_t nextFreeGiftTime = 0;
    bool musicEnabled = true;
    bool sfxEnabled = true;
    // Only cleared by Init and Migrate; never read.
    bool disableNotifications = false;
    // Once the record is loaded: 30 frames per second when set, 60 otherwise.
    bool batterySaverEnabled = false;
    // When on, usage events carry the user id and saves draw a new change id.
    bool playOnline = false;
    // When the record was first initialised (Unix seconds); return days count from its day.
    int32_t created = 0;
    // Number of sessions; each return event adds 1.
    int32_t sessionNum = 0;
    // Drawn by the last save made while online play was on.
    int32_t changeID = 0;
    // Kept across a reset; nothing else sets it.
    int32_t lastChangeID = 0;
    // Running average of the turns' line bonus; the refill's handicap reads it.
    float averageBonus = 1;
    // Seconds added to every reading of the clock (development hooks only).
    int32_t cheatTimeOffset = 0;

    // ---- not saved
    // The amount of the last AddXP.
    int32_t lastXPGain = 0;
    // Set once the record is in use after a load.
    bool loaded = false;
    // The saved lists that the file this record was read from held as none or not at all (an older or
    // damaged file); they read as empty lists. Migrate looks at it.
    std::vector<std::string> listsMissingFromFile;
    // How many pieces of damage reading the file mended (a list held as none, none entries, a figure
    // out of its range), each with a warning.
    int damageMendedOnReading = 0;

    // ---- life cycle and settings
    // First-run set-up; nothing when the record already has its three teams.
    void Init();
    // Repairs a record read from an older file.
    void Migrate();
    // Run on a record read from a file, before Init or Migrate: leaves out each entry that breaks the
    // record's own rules (a bot owned twice, a loot stack of 0 or less, a team member that is not an owned
    // bot, is listed twice or comes after the fifth, a level, event level or achievement recorded twice)
    // and, when the content is given, each that names content the game does
    // not have (a bot, the bot of a loot stack, a campaign or event level), with a warning for each. A
    // record with its teams left without any bot gets the starter bot. Returns how many entries were
    // left out.
    int DropBrokenEntries(const GameData* content);
    // Run on a record read from a file: brings each figure outside its range to the nearest value
    // inside, with a warning for each, and returns how many were. Experience 0 to MAX_XP, bot levels 1
    // to the level cap, a dropped bot's level 0 to the cap, wrenches 0 to MAX_HELD_WRENCHES, times 0 or later
    // (the free gift's and a repair's no further ahead of `now` than their longest wait and a day; not
    // checked when `now` is 0), event difficulties 0 to 3, achievement steps -1 or more, star indices 0
    // to 31 and each once (a repeated one is left out), and a finite line-bonus average of 0 to 100 (else
    // 1, its start).
    int RepairFigures(int32_t now);
    // Stores both switches, then lets the music follow them.
    void SetAudio(bool musicEnabled, bool sfxEnabled);
    // Stores the switch, then applies the frame rate.
    void SetBatterySaver(bool enabled);
    void SetPlayOnline(bool enabled) { playOnline = enabled; }
    void UpdateAvgBonus(float newValue);
    void AddFlag(const std::string& flag);
    bool HasFlag(const std::string& flag) const;

    // ---- experience and player level
    static int xpForLevel(int level);
    static int MaxCostAtLevel(int level) { return 5 * level + 35; }
    int level() const;
    // The experience span of the current player level.
    int xpForNextLevel() const { return xpForLevel(level() + 1) - xpForLevel(level()); }
    // The experience earned within the current player level.
    int xpTowardsNextLevel() const { return xp - xpForLevel(level()); }
    // The team weight limit.
    int maxCost() const { return MaxCostAtLevel(level()); }
    void AddXP(int amount);

    // ---- owned bots and teams
    std::shared_ptr<UserHeroData> GetUserHeroData(const std::string& characterID) const;
    bool HasHero(const std::string& characterID) const { return GetUserHeroData(characterID) != nullptr; }
    // Owns the bot at level 1 and lets it join team 0 while that has room; a leader-bonus bot goes
    // first. An id already owned changes nothing.
    void AddHero(std::shared_ptr<UserHeroData> hero);
    // "New" or "Repeat".
    std::string GetMetricsSubcatForNewOrRepeatHero(const std::string& characterID) const;
    // The first owned bot that can be upgraded, or none.
    std::shared_ptr<UserHeroData> FindUpgradeableAnimal() const;
    // The free gift's choice: up to `count` bots of at most maxLevel, lowest level first, equal levels
    // in random order, with includeBot ("" for none) first when it is owned.
    std::vector<std::shared_ptr<UserHeroData>> FindLowestLevelNanobots(int count, int maxLevel,
                                                                       const std::string& includeBot) const;
    // The sum over owned bots of level - 1.
    int TotalUpgradesDone() const;
    void SetTeamHeroes(int teamIndex, const std::vector<std::shared_ptr<UserHeroData>>& heroes);
    // The team's weight over the weight limit; above 1 means over it.
    float GetTeamCostRatio(int teamIndex) const;
    // The number of distinct colours in the team.
    int GetTeamNumColors(int teamIndex) const;
    // The balance simulators' search for the strongest team 0 within the weight limit; the best score.
    int SetBestTeam();

    // ---- loot
    int GetLootQuantity(LootType type, const std::optional<std::string>& characterID,
                        CharacterSpecies species, ColorEnum color) const;
    // All spare parts of every kind.
    int GetTotalCards() const;
    // Adds to or takes from a stack; a stack that reaches 0 or less is removed. A subcatForMetrics
    // records a usage event; a refreshTopBarDelay of 0 or more refreshes the top bar after it.
    void AddLootQuantity(int amount, LootType type, const std::optional<std::string>& characterID,
                         CharacterSpecies species, ColorEnum color, float refreshTopBarDelay,
                         const std::optional<std::string>& subcatForMetrics);
    // Coins and crystals.
    void AddLootQuantity(int amount, LootType type, float refreshTopBarDelay,
                         const std::optional<std::string>& subcatForMetrics) {
        AddLootQuantity(amount, type, std::nullopt, CharacterSpecies::NONE, ColorEnum::None,
                        refreshTopBarDelay, subcatForMetrics);
    }
    // The spare parts for a dropped bot the player does not keep; the record is not changed.
    static std::vector<std::shared_ptr<UserLootData>> HealedAnimalToLootData(
        const UserData* userData, const UserLootData& healedAnimalLootData);
    // Whether a bot won from a crate on level levelNum stays a bot rather than turning into spare parts,
    // for a draw `roll` from 0 to 1: a bot the player owns never does; another does when the roll is
    // within its rarity's keep chance, and always when the level's tutorial sets the reward bots.
    bool KeepsDroppedBot(const std::string& characterID, int levelNum, float roll, bool setRewardBots) const;

    // ---- campaign, event levels and achievements
    std::shared_ptr<UserLevelData> GetCompletedLevel(const std::string& levelID) const;
    std::shared_ptr<UserEventLevelData> GetCompletedEventLevel(const std::string& levelID) const;
    bool HasCompletedLevelAnyType(const std::string& levelID) const {
        return GetCompletedLevel(levelID) || GetCompletedEventLevel(levelID);
    }
    void AddCompletedLevel(const std::string& levelID, const std::vector<int32_t>& newStarIndices);
    // The next event difficulty is one above the one played.
    void AddCompletedEventLevel(const std::string& levelID, int difficulty);
    int EventLevelTriesLeft(const std::string& levelID) const;
    // The next campaign level to play; past the last one (or at one that is not configured), the last
    // one played when returnLastIfNoMore is set, else none.
    LevelData* GetNextLevelData(bool returnLastIfNoMore) const override;
    // The body holding the next campaign level; the last body once every level is won.
    BodyData* currentBody() const;
    int TotalStarsCollected() const;
    std::shared_ptr<UserAchievementData> GetUserAchievementData(const std::string& achievementID) const;
    void UpdateUserAchievementData(const std::string& achievementID, int stepCollected);
    // The index of the next step to collect.
    int GetCurrentAchievementStep(const std::string& achievementID) const override;
    // The count an achievement of the type measures.
    int AchievementProgress(AchievementType type) const override;

    // ---- development operations, and operations the game never calls
    // Marks the tutorial part of the game as done on a fresh record.
    void FinishTutorial();
    int GetOrganStars(const OrganData* organData) const;
    void RemoveLastCompletedLevel();
    void SetBuiltANanobotAlready() { builtANanobotAlready = true; }
    bool BuiltABotAlready() const override { return builtANanobotAlready; }
    void DoOnlineBackupConfirmationFlow() {}
};

template <>
struct engine::NrbfRecord<UserData> {
    static constexpr std::string_view className = "UserData";
    static constexpr auto members =
        std::tuple{engine::NrbfMember("heroes", &UserData::heroes),
                   engine::NrbfMember("teams", &UserData::teams),
                   engine::NrbfMember("levelsCompleted", &UserData::levelsCompleted),
                   engine::NrbfMember("eventLevelsCompleted", &UserData::eventLevelsCompleted),
                   engine::NrbfMember("loot", &UserData::loot),
                   engine::NrbfMember("achievements", &UserData::achievements),
                   engine::NrbfMember("flags", &UserData::flags),
                   engine::NrbfMember("playerName", &UserData::playerName),
                   engine::NrbfMember("userID", &UserData::userID),
                   engine::NrbfMember("installSource", &UserData::installSource),
                   engine::NrbfMember("xp", &UserData::xp),
                   engine::NrbfMember("builtANanobotAlready", &UserData::builtANanobotAlready),
                   engine::NrbfMember("preselectedFreeUpgradeBot", &UserData::preselectedFreeUpgradeBot),
                   engine::NrbfMember("currentWrenches", &UserData::currentWrenches),
                   engine::NrbfMember("nextWrenchTime", &UserData::nextWrenchTime),
                   engine::NrbfMember("nextFreeGiftTime", &UserData::nextFreeGiftTime),
                   engine::NrbfMember("musicEnabled", &UserData::musicEnabled),
                   engine::NrbfMember("sfxEnabled", &UserData::sfxEnabled),
                   engine::NrbfMember("disableNotifications", &UserData::disableNotifications),
                   engine::NrbfMember("batterySaverEnabled", &UserData::batterySaverEnabled),
                   engine::NrbfMember("playOnline", &UserData::playOnline),
                   engine::NrbfMember("created", &UserData::created),
                   engine::NrbfMember("sessionNum", &UserData::sessionNum),
                   engine::NrbfMember("changeID", &UserData::changeID),
                   engine::NrbfMember("lastChangeID", &UserData::lastChangeID),
                   engine::NrbfMember("averageBonus", &UserData::averageBonus),
                   engine::NrbfMember("cheatTimeOffset", &UserData::cheatTimeOffset)};
};
