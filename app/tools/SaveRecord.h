// The save record as the file holds it, member for member, for the maintainers' save-file tool. Every
// string, list and record may be none, as in a file, so that a file prints exactly as it stands.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/NrbfRecord.h"

namespace save_tool {

// The code library the game's record classes are saved from.
inline constexpr const char* kLibrary = "nanolink, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

using Text = std::optional<std::string>;
// A missing list and an empty one are different values here, and a printout can tell them apart.
template <class T>
using List = std::optional<std::vector<T>>;
// Null stands for a record that is none. Being shared, one record can also be held from two
// places, as object references in such a file allow.
template <class T>
using Ref = std::shared_ptr<T>;

// No values are named. The fixed int32_t base lets each of these enums hold whatever number the
// file has, known or not, and being separate types they can each carry their own class name below.
enum class LootType : int32_t {};
enum class CharacterSpecies : int32_t {};
enum class ColorEnum : int32_t {};

// The defaults in these records only matter until a file's values are put in: text starts as none,
// numbers as 0.
struct UserHeroData {
    Text characterID;
    int32_t level = 0;
};

struct UserTeamData {
    // None can occur at two depths: the list itself, or a single ID within it. An empty place in a
    // team therefore need not shorten the list.
    List<Text> characterIDs;
};

struct UserLevelData {
    Text levelID;
    // Plain numbers, so only the list as a whole can be none, not an entry.
    List<int32_t> starIndices;
};

struct UserEventLevelData {
    Text levelID;
    int32_t difficultyToPlayNext = 0;
    int32_t lastPlayTime = 0;
};

// One flat shape serves all types of loot, so a record has the character, species and colour
// fields whatever its type, and those that say nothing for it still print.
struct UserLootData {
    // The braces start the enum at 0, which need not be a value with a meaning in the game.
    LootType type{};
    Text characterID;
    int32_t quantity = 0;
    int32_t healedTimestamp = 0;
    int32_t level = 0;
    CharacterSpecies species{};
    ColorEnum color{};
};

struct UserAchievementData {
    Text achievementID;
    int32_t stepCollected = 0;
};

// The top record, from which the lists lead to the other records. Its fields stand in the same
// order as in the member table at the end of the header; keep the two in step.
struct UserData {
    List<Ref<UserHeroData>> heroes;
    List<Ref<UserTeamData>> teams;
    List<Ref<UserLevelData>> levelsCompleted;
    List<Ref<UserEventLevelData>> eventLevelsCompleted;
    List<Ref<UserLootData>> loot;
    List<Ref<UserAchievementData>> achievements;
    // Strings are held directly, not through Ref, because Text can already be none.
    List<Text> flags;
    Text playerName;
    Text userID;
    Text installSource;
    int32_t xp = 0;
    bool builtANanobotAlready = false;
    Text preselectedFreeUpgradeBot;
    int32_t currentWrenches = 0;
    int32_t nextWrenchTime = 0;
    int32_t nextFreeGiftTime = 0;
    bool musicEnabled = false;
    bool sfxEnabled = false;
    bool disableNotifications = false;
    bool batterySaverEnabled = false;
    bool playOnline = false;
    int32_t created = 0;
    int32_t sessionNum = 0;
    int32_t changeID = 0;
    int32_t lastChangeID = 0;
    // The one fractional number in the record; the other numbers are 32-bit integers.
    float averageBonus = 0;
    int32_t cheatTimeOffset = 0;
};

}  // namespace save_tool

// Ties a field to its name in the file by turning the identifier into text: (UserHeroData, level)
// becomes NrbfMember("level", &save_tool::UserHeroData::level). Renaming a field therefore changes
// the name used for the file as well. The macro is undefined at the end, so files that include
// this header do not see it.
#define NL_SAVE_MEMBER(record, name) engine::NrbfMember(#name, &save_tool::record::name)

// Enums give only a class name and no member table, as their whole content is one number.
template <>
struct engine::NrbfRecord<save_tool::LootType> {
    static constexpr std::string_view className = "LootType";
};
template <>
struct engine::NrbfRecord<save_tool::CharacterSpecies> {
    static constexpr std::string_view className = "CharacterSpecies";
};
template <>
struct engine::NrbfRecord<save_tool::ColorEnum> {
    static constexpr std::string_view className = "ColorEnum";
};

// Describes the record to the engine's reading and printing code. The class name is text of its
// own, so renaming the C++ struct leaves it as it was, unlike the member names. These
// specialisations must be seen before code that uses them for their type, which is why they share
// a header with the structs.
template <>
struct engine::NrbfRecord<save_tool::UserHeroData> {
    static constexpr std::string_view className = "UserHeroData";
    // A tuple, because each entry's type depends on the field it points to: here one is optional
    // text and the other an integer.
    static constexpr auto members =
        std::tuple{NL_SAVE_MEMBER(UserHeroData, characterID), NL_SAVE_MEMBER(UserHeroData, level)};
};

template <>
struct engine::NrbfRecord<save_tool::UserTeamData> {
    static constexpr std::string_view className = "UserTeamData";
    // Even a single field needs the tuple, so that code walking the members meets the same form in
    // each record.
    static constexpr auto members = std::tuple{NL_SAVE_MEMBER(UserTeamData, characterIDs)};
};

template <>
struct engine::NrbfRecord<save_tool::UserLevelData> {
    static constexpr std::string_view className = "UserLevelData";
    static constexpr auto members =
        std::tuple{NL_SAVE_MEMBER(UserLevelData, levelID), NL_SAVE_MEMBER(UserLevelData, starIndices)};
};

template <>
struct engine::NrbfRecord<save_tool::UserEventLevelData> {
    static constexpr std::string_view className = "UserEventLevelData";
    static constexpr auto members = std::tuple{NL_SAVE_MEMBER(UserEventLevelData, levelID),
                                               NL_SAVE_MEMBER(UserEventLevelData, difficultyToPlayNext),
                                               NL_SAVE_MEMBER(UserEventLevelData, lastPlayTime)};
};

template <>
struct engine::NrbfRecord<save_tool::UserLootData> {
    static constexpr std::string_view className = "UserLootData";
    // `type`, `species` and `color` are enums, so their own class names come from the three
    // specialisations above.
    static constexpr auto members =
        std::tuple{NL_SAVE_MEMBER(UserLootData, type),     NL_SAVE_MEMBER(UserLootData, characterID),
                   NL_SAVE_MEMBER(UserLootData, quantity), NL_SAVE_MEMBER(UserLootData, healedTimestamp),
                   NL_SAVE_MEMBER(UserLootData, level),    NL_SAVE_MEMBER(UserLootData, species),
                   NL_SAVE_MEMBER(UserLootData, color)};
};

template <>
struct engine::NrbfRecord<save_tool::UserAchievementData> {
    static constexpr std::string_view className = "UserAchievementData";
    static constexpr auto members = std::tuple{NL_SAVE_MEMBER(UserAchievementData, achievementID),
                                               NL_SAVE_MEMBER(UserAchievementData, stepCollected)};
};

template <>
struct engine::NrbfRecord<save_tool::UserData> {
    static constexpr std::string_view className = "UserData";
    // All 27 fields of the struct, in its order. The compiler does not notice a field left out
    // here: it would exist in the struct but have no entry to be reached by, and keep its default.
    // A new field needs a line in both places.
    static constexpr auto members = std::tuple{NL_SAVE_MEMBER(UserData, heroes),
                                               NL_SAVE_MEMBER(UserData, teams),
                                               NL_SAVE_MEMBER(UserData, levelsCompleted),
                                               NL_SAVE_MEMBER(UserData, eventLevelsCompleted),
                                               NL_SAVE_MEMBER(UserData, loot),
                                               NL_SAVE_MEMBER(UserData, achievements),
                                               NL_SAVE_MEMBER(UserData, flags),
                                               NL_SAVE_MEMBER(UserData, playerName),
                                               NL_SAVE_MEMBER(UserData, userID),
                                               NL_SAVE_MEMBER(UserData, installSource),
                                               NL_SAVE_MEMBER(UserData, xp),
                                               NL_SAVE_MEMBER(UserData, builtANanobotAlready),
                                               NL_SAVE_MEMBER(UserData, preselectedFreeUpgradeBot),
                                               NL_SAVE_MEMBER(UserData, currentWrenches),
                                               NL_SAVE_MEMBER(UserData, nextWrenchTime),
                                               NL_SAVE_MEMBER(UserData, nextFreeGiftTime),
                                               NL_SAVE_MEMBER(UserData, musicEnabled),
                                               NL_SAVE_MEMBER(UserData, sfxEnabled),
                                               NL_SAVE_MEMBER(UserData, disableNotifications),
                                               NL_SAVE_MEMBER(UserData, batterySaverEnabled),
                                               NL_SAVE_MEMBER(UserData, playOnline),
                                               NL_SAVE_MEMBER(UserData, created),
                                               NL_SAVE_MEMBER(UserData, sessionNum),
                                               NL_SAVE_MEMBER(UserData, changeID),
                                               NL_SAVE_MEMBER(UserData, lastChangeID),
                                               NL_SAVE_MEMBER(UserData, averageBonus),
                                               NL_SAVE_MEMBER(UserData, cheatTimeOffset)};
};

#undef NL_SAVE_MEMBER
