// Save files damaged or written by hand, loaded as the game loads them: what loads, what is kept aside
// and how much memory the load takes at its highest.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <random>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/NrbfCodec.h"
#include "engine/io/NrbfWriter.h"
#include "engine/io/RecordJson.h"
#include "game/battle/combat/LevelData.h"
#include "game/menus/FreeGiftUI.h"
#include "tests/game/player/SaveRecordFixture.h"
#include "tests/support/PeakHeap.h"

using engine::Files;

namespace {

constexpr size_t kMB = size_t{1} << 20;
const char* const kGremlin = "1_CC_gremillion_purple";

// A record's file, with every occurrence of the 32-bit number `from` changed to `to`.
std::vector<uint8_t> Patched(std::vector<uint8_t> bytes, int32_t from, int32_t to) {
    int patched = 0;
    for (size_t i = 0; i + 4 <= bytes.size(); ++i)
        if (std::memcmp(&bytes[i], &from, 4) == 0) {
            std::memcpy(&bytes[i], &to, 4);
            ++patched;
        }
    EXPECT_GT(patched, 0);
    return bytes;
}

// A record's file with the first occurrence of a text changed to another of the same length.
std::vector<uint8_t> Renamed(std::vector<uint8_t> bytes, std::string_view from, std::string_view to) {
    auto at = std::search(bytes.begin(), bytes.end(), from.begin(), from.end());
    EXPECT_NE(at, bytes.end()) << from;
    if (at != bytes.end()) std::copy(to.begin(), to.end(), at);
    return bytes;
}

}  // namespace

class DamagedSaveTest : public SaveRecordFixture {
protected:
    DamagedSaveTest() {
        UseOwnDataFolder();
        AddBot(UserData::STARTER_BOT, {.leader = true});
        AddBot(kGremlin, {.color = ColorEnum::Purple, .species = CharacterSpecies::GREMILLION});
        for (const char* id : {"b3", "b4", "b5", "b6", "b7"}) AddBot(id);
        AddCampaign(3);
        AddEventLevel("EvA");
    }
    // The player's record as the game would save it: two bots in team 0, two levels won, some loot.
    std::shared_ptr<UserData> Record() {
        auto record = RecordWithTeams();
        record->AddHero(std::make_shared<UserHeroData>(UserData::STARTER_BOT));
        record->AddHero(std::make_shared<UserHeroData>(kGremlin));
        record->AddCompletedLevel("L1", {0});
        record->AddCompletedLevel("L2", {});
        record->AddCompletedEventLevel("EvA", 0);
        record->AddLootQuantity(50, LootType::DONUT, -1, std::nullopt);
        record->AddLootQuantity(7, LootType::CARD, std::nullopt, CharacterSpecies::GREMILLION,
                                ColorEnum::Purple, -1, std::nullopt);
        return record;
    }
    std::vector<uint8_t> Bytes(const std::function<void(UserData&)>& damage) {
        auto record = Record();
        damage(*record);
        return UserDataManager::Serialize(*record);
    }

    std::string SavePath() const { return users->SaveFilePath(); }
    std::string BadPath() const { return SavePath() + UserDataManager::BAD_FILE_SUFFIX; }
};

TEST_F(DamagedSaveTest, ADamagedFileLoadsWhatItCanKeepsTheRestAsideAndStaysSmall) {
    struct Case {
        const char* name;
        std::vector<uint8_t> file;
        // What the record in use holds after the load.
        std::function<void(const UserData&)> check;
        // A copy of the file as it was is kept beside the save file.
        bool keptAside;
        // The file cannot be read at all: a fresh record, and the file moved aside.
        bool unreadable = false;
        size_t peakLimit = 2 * kMB;
    };
    // A million bytes of player name, so the file is as large as the null run below is old enough for.
    std::string padding(kMB, 'x');
    // A list's items as a run of nulls far longer than the file: 70001 is changed in the bytes.
    std::vector<uint8_t> nullRun = [&] {
        auto record = Record();
        record->playerName = padding;
        engine::NrbfGraph graph = engine::NrbfCodec::Encode(*record, UserDataManager::LIBRARY);
        engine::NrbfObject& items =
            *graph.root.object()->Member("heroes")->object()->Member("_items")->object();
        items.values.assign(70001, engine::NrbfValue::Null());
        items.lengths = {70001};
        return Patched(engine::NrbfWriter::Write(graph), 70001, 60'000'000);
    }();

    const Case cases[] = {
        {"an unknown bot id, owned, in team 0 and as loot", Bytes([](UserData& r) {
             r.heroes.push_back(std::make_shared<UserHeroData>("9_ZZ_ghost_red"));
             r.teams[0]->characterIDs.push_back("9_ZZ_ghost_red");
             r.AddLootQuantity(1, LootType::ANIMAL, "9_ZZ_ghost_red", CharacterSpecies::NONE, ColorEnum::Red,
                               -1, std::nullopt);
         }),
         [](const UserData& r) {
             EXPECT_FALSE(r.HasHero("9_ZZ_ghost_red"));
             EXPECT_EQ(r.teams[0]->characterIDs, (std::vector<std::string>{UserData::STARTER_BOT, kGremlin}));
             EXPECT_EQ(r.loot.size(), 2u);
             // The first use that stopped the game with "Couldn't find ... in dictionary!".
             EXPECT_NO_THROW(r.GetTeamCostRatio(0));
         },
         true},
        {"an unknown level id", Bytes([](UserData& r) { r.AddCompletedLevel("L99", {0}); }),
         [](const UserData& r) {
             EXPECT_EQ(r.levelsCompleted.size(), 2u);
             EXPECT_FALSE(r.GetCompletedLevel("L99"));
         },
         true},
        {"an unknown event level id", Bytes([](UserData& r) { r.AddCompletedEventLevel("EvGone", 1); }),
         [](const UserData& r) { EXPECT_EQ(r.eventLevelsCompleted.size(), 1u); }, true},
        {"a duplicated bot", Bytes([](UserData& r) {
             Own(r, kGremlin, 9);
             r.heroes[1]->level = 3;
         }),
         [](const UserData& r) {
             EXPECT_EQ(r.heroes.size(), 2u);
             EXPECT_EQ(r.GetUserHeroData(kGremlin)->level, 3);
         },
         true},
        {"a stack of 0 and one below", Bytes([](UserData& r) {
             r.loot[0]->quantity = 0;
             r.loot[1]->quantity = -4;
         }),
         [](const UserData& r) { EXPECT_TRUE(r.loot.empty()); }, true},
        {"a team of seven, one of them not owned", Bytes([](UserData& r) {
             for (const char* id : {"b3", "b4", "b5", "b6"}) Own(r, id, 1);
             r.teams[1]->characterIDs = {"b3", "b7", "b4", "b5", "b6", kGremlin, UserData::STARTER_BOT};
         }),
         [](const UserData& r) {
             EXPECT_EQ(r.teams[1]->characterIDs,
                       (std::vector<std::string>{"b3", "b4", "b5", "b6", kGremlin}));
         },
         true},
        {"a team listing one bot three times", Bytes([](UserData& r) {
             r.teams[0]->characterIDs = {kGremlin, kGremlin, UserData::STARTER_BOT, kGremlin};
         }),
         [](const UserData& r) {
             EXPECT_EQ(r.teams[0]->characterIDs, (std::vector<std::string>{kGremlin, UserData::STARTER_BOT}));
             EXPECT_EQ(r.teams[0]->GetHeroes(r).size(), 2u);
         },
         true},
        {"a star goal listed twice", Bytes([](UserData& r) {
             r.levelsCompleted[0]->starIndices = {0, 2, 0};
         }),
         [](const UserData& r) {
             EXPECT_EQ(r.levelsCompleted[0]->starIndices, (std::vector<int32_t>{0, 2}));
         },
         true},
        {"no bot the game has", Bytes([](UserData& r) {
             r.heroes[0]->characterID = "9_ZZ_ghost_red";
             r.heroes[1]->characterID = "9_ZZ_ghost_green";
         }),
         [](const UserData& r) {
             ASSERT_EQ(r.heroes.size(), 1u);
             EXPECT_EQ(r.teams[0]->characterIDs, (std::vector<std::string>{UserData::STARTER_BOT}));
         },
         true},
        {"quantities at the int limit", Bytes([](UserData& r) {
             r.xp = INT32_MAX - 3;
             r.loot[0]->quantity = INT32_MAX;
             r.loot[1]->quantity = INT32_MAX;
             r.AddLootQuantity(INT32_MAX, LootType::CARD, std::nullopt, CharacterSpecies::SENTINEL,
                               ColorEnum::Red, -1, std::nullopt);
         }),
         [](const UserData& r) {
             UserData& record = const_cast<UserData&>(r);
             EXPECT_EQ(record.xp, UserData::MAX_XP);
             // Sums stop at the largest value a record holds rather than wrapping round.
             EXPECT_EQ(record.GetTotalCards(), INT32_MAX);
             record.AddXP(INT32_MAX);
             EXPECT_EQ(record.xp, INT32_MAX);
             EXPECT_EQ(record.lastXPGain, INT32_MAX);
             record.AddXP(INT32_MIN);
             EXPECT_EQ(record.xp, -1);
             record.AddLootQuantity(100, LootType::DONUT, -1, std::nullopt);
             EXPECT_EQ(record.GetLootQuantity(LootType::DONUT, std::nullopt, CharacterSpecies::NONE,
                                              ColorEnum::None),
                       INT32_MAX);
             record.AddLootQuantity(INT32_MIN, LootType::DONUT, -1, std::nullopt);
             EXPECT_EQ(record.GetLootQuantity(LootType::DONUT, std::nullopt, CharacterSpecies::NONE,
                                              ColorEnum::None),
                       0);
         },
         // The experience is beyond its range, and taken as the most.
         true},
        {"a null run claiming a huge array", nullRun,
         [](const UserData& r) { EXPECT_EQ(r.heroes.size(), 1u); }, false, true, 16 * kMB},
        {"a file as large as that, whole", Bytes([&](UserData& r) { r.playerName = padding; }),
         [&](const UserData& r) { EXPECT_EQ(r.playerName.size(), padding.size()); }, false, false, 16 * kMB},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::string& path : {SavePath(), BadPath(), BadPath() + ".1"}) Files::Delete(path);
        Files::WriteAll(SavePath(), c.file);
        engine::Log::ClearCaptured();
        {
            testing_support::PeakHeap heap;
            users->LoadUser();
            if (testing_support::PeakHeap::Available()) {
                EXPECT_LT(heap.Peak(), c.peakLimit);
                std::printf("[ peak ] %-48s %8.2f MB\n", c.name, static_cast<double>(heap.Peak()) / kMB);
            }
        }
        const UserData& record = *users->userData;
        ASSERT_EQ(record.teams.size(), 3u);
        c.check(record);
        EXPECT_EQ(Files::Exists(BadPath()), c.keptAside || c.unreadable);
        if (c.keptAside) {
            EXPECT_EQ(Files::ReadAll(BadPath()), c.file);
            EXPECT_TRUE(engine::Log::Contains("it is left out") || engine::Log::Contains("it is taken as"));
            // The file now holds the repaired record, so the next start finds nothing to leave out.
            users->LoadUser();
            EXPECT_FALSE(Files::Exists(BadPath() + ".1"));
            c.check(*users->userData);
        } else if (!c.unreadable) {
            EXPECT_FALSE(engine::Log::Contains("it is left out"));
        }
    }
}

TEST_F(DamagedSaveTest, WithoutContentOnlyTheRecordsOwnRulesApply) {
    // The maintainers' tools load a file with no content in the scene: bots and levels stay as named.
    Files::WriteAll(SavePath(), Bytes([](UserData& r) {
                        r.heroes[1]->characterID = "9_ZZ_ghost_red";
                        r.teams[0]->characterIDs.push_back("");
                        r.AddCompletedLevel("L99", {});
                    }));
    engine::Object::Destroy(content);
    Frames(1);
    users->LoadUser();
    const UserData& record = *users->userData;
    EXPECT_TRUE(record.HasHero("9_ZZ_ghost_red"));
    EXPECT_EQ(record.teams[0]->characterIDs, (std::vector<std::string>{UserData::STARTER_BOT}));
    EXPECT_TRUE(record.GetCompletedLevel("L99"));
    EXPECT_TRUE(Files::Exists(BadPath()));
}

namespace {

// A record's file in the layout of another version: without the members named, and with a member
// `extra` (a 32-bit integer) added to the root record when given.
std::vector<uint8_t> Relaid(const UserData& record, std::vector<const char*> without,
                            const char* extra = nullptr) {
    engine::NrbfGraph graph = engine::NrbfCodec::Encode(record, UserDataManager::LIBRARY);
    engine::NrbfObject& root = *graph.root.object();
    auto info = std::make_shared<engine::NrbfClassInfo>(*root.classInfo);
    for (const char* name : without) {
        int i = info->MemberIndex(name);
        info->memberNames.erase(info->memberNames.begin() + i);
        info->memberTypes.erase(info->memberTypes.begin() + i);
        root.values.erase(root.values.begin() + i);
    }
    if (extra) {
        info->memberNames.emplace_back(extra);
        info->memberTypes.push_back(engine::NrbfType::Primitive(engine::NrbfPrimitive::Int32));
        root.values.push_back(engine::NrbfValue::Int32(7));
    }
    root.classInfo = info;
    return engine::NrbfWriter::Write(graph);
}

}  // namespace

TEST_F(DamagedSaveTest, AFileWhoseMembersDifferFromTheRecordsIsRefusedButOlderLayoutsLoad) {
    const std::shared_ptr<UserData> played = Record();
    const std::vector<uint8_t> file = UserDataManager::Serialize(*played);
    struct Case {
        const char* name;
        std::vector<uint8_t> file;
        // The refusal's log line; none for a layout an older version wrote, which loads.
        const char* refusal;
    };
    const Case cases[] = {
        {"a letter of levelsCompleted", Renamed(file, "levelsCompleted", "levelsCompletad"),
         "The record UserData lacks the member levelsCompleted"},
        {"a letter of characterIDs", Renamed(file, "characterIDs", "characterIDz"),
         "The record UserTeamData lacks the member characterIDs; The record UserTeamData holds the member "
         "characterIDz, which the game does not know"},
        {"a letter of loot", Renamed(file, "loot", "lout"), "The record UserData lacks the member loot"},
        {"a letter of a bot's level", Renamed(file, "\x05level", "\x05lever"),
         "The record UserHeroData lacks the member level"},
        {"a member of a later version", Relaid(*played, {}, "extraCounter"),
         "The record UserData holds the member extraCounter, which the game does not know"},
        {"event levels without achievements", Relaid(*played, {"eventLevelsCompleted"}),
         "The record UserData lacks the member eventLevelsCompleted"},
        {"from before achievements", Relaid(*played, {"achievements"}), nullptr},
        {"from before event levels", Relaid(*played, {"eventLevelsCompleted", "achievements"}), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::string& path : {SavePath(), BadPath()}) Files::Delete(path);
        Files::WriteAll(SavePath(), c.file);
        engine::Log::ClearCaptured();
        users->LoadUser();
        const UserData& record = *users->userData;
        if (c.refusal) {
            EXPECT_TRUE(engine::Log::Contains(std::string("The save file is damaged: ") + c.refusal));
            // No backup: a fresh record, and the player's file moved aside as it was.
            EXPECT_TRUE(record.levelsCompleted.empty());
            EXPECT_EQ(record.heroes.size(), 1u);
            EXPECT_EQ(Files::ReadAll(BadPath()), c.file);
        } else {
            EXPECT_EQ(record.levelsCompleted.size(), 2u);
            EXPECT_EQ(record.teams[0]->characterIDs, played->teams[0]->characterIDs);
            EXPECT_FALSE(Files::Exists(BadPath()));
        }
    }
}

TEST_F(DamagedSaveTest, FiguresOutOfTheirRangesAreTakenAsTheNearestWithTheFileKeptAside) {
    struct Case {
        const char* name;
        std::function<void(UserData&)> damage;
        // The figure after the load, and its value then.
        std::function<double(const UserData&)> figure;
        double loaded;
        const char* log;
    };
    const Case cases[] = {
        {"experience below 0", [](UserData& r) { r.xp = -704642832; }, [](const UserData& r) { return r.xp; },
         0, "The save file gives the experience -704642832, outside 0 to 10000000; it is taken as 0."},
        {"experience past the most", [](UserData& r) { r.xp = 10'000'001; },
         [](const UserData& r) { return r.xp; }, UserData::MAX_XP, "it is taken as 10000000"},
        {"a bot level of 0", [](UserData& r) { r.heroes[1]->level = 0; },
         [](const UserData& r) { return r.heroes[1]->level; }, 1, "the bot 1_CC_gremillion_purple level 0"},
        {"a bot level past the cap", [](UserData& r) { r.heroes[1]->level = 51; },
         [](const UserData& r) { return r.heroes[1]->level; }, CharacterData::MAX_LEVEL, "it is taken as 50"},
        {"wrenches below 0", [](UserData& r) { r.currentWrenches = -1; },
         [](const UserData& r) { return r.currentWrenches; }, 0, "the wrenches -1"},
        {"a free gift ten days ahead",
         [](UserData& r) { r.nextFreeGiftTime = static_cast<int32_t>(kNow) + 864000; },
         [](const UserData& r) { return r.nextFreeGiftTime; }, kNow + FreeGiftUI::GIFT_WAIT_SECONDS,
         "the free gift's time"},
        {"a creation time before 1970", [](UserData& r) { r.created = -1; },
         [](const UserData& r) { return r.created; }, 0, "the creation time -1"},
        {"a repair's end a year ahead",
         [](UserData& r) {
             r.AddLootQuantity(1, LootType::ANIMAL, "b3", CharacterSpecies::SENTINEL, ColorEnum::Ltblue, -1,
                               std::nullopt);
             r.loot.back()->healedTimestamp = static_cast<int32_t>(kNow) + 31'536'000;
         },
         [](const UserData& r) { return r.loot.back()->healedTimestamp; },
         kNow + UserLootData::LONGEST_HEAL_TIME, "a repair's end"},
        {"an event difficulty of 7", [](UserData& r) { r.eventLevelsCompleted[0]->difficultyToPlayNext = 7; },
         [](const UserData& r) { return r.eventLevelsCompleted[0]->difficultyToPlayNext; }, 3,
         "the event level EvA difficulty 7"},
        {"an achievement step below -1", [](UserData& r) { r.UpdateUserAchievementData("Stars", -9); },
         [](const UserData& r) { return r.achievements[0]->stepCollected; }, -1,
         "the achievement Stars step -9"},
        {"a star goal of 40", [](UserData& r) { r.levelsCompleted[0]->starIndices = {40}; },
         [](const UserData& r) { return r.levelsCompleted[0]->starIndices[0]; }, 31,
         "a star of the level L1 40"},
        {"a line-bonus average that is not a number",
         [](UserData& r) { r.averageBonus = std::numeric_limits<float>::quiet_NaN(); },
         [](const UserData& r) { return r.averageBonus; }, 1, "the line-bonus average"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::string& path : {SavePath(), BadPath()}) Files::Delete(path);
        const std::vector<uint8_t> file = Bytes(c.damage);
        Files::WriteAll(SavePath(), file);
        engine::Log::ClearCaptured();
        users->LoadUser();
        EXPECT_EQ(c.figure(*users->userData), c.loaded);
        EXPECT_TRUE(engine::Log::Contains(c.log));
        EXPECT_EQ(Files::ReadAll(BadPath()), file);
        // The rest of the record stays.
        EXPECT_EQ(users->userData->levelsCompleted.size(), 2u);
    }
}

namespace {

// Every list of a record with its length, by a path through the record ("teams/1"), so two records
// can be compared for a list emptied or an entry lost.
std::map<std::string, size_t> ListLengths(const UserData& r) {
    std::map<std::string, size_t> lengths = {{"heroes", r.heroes.size()},
                                             {"teams", r.teams.size()},
                                             {"levelsCompleted", r.levelsCompleted.size()},
                                             {"events", r.eventLevelsCompleted.size()},
                                             {"loot", r.loot.size()},
                                             {"achievements", r.achievements.size()},
                                             {"flags", r.flags.size()}};
    for (size_t i = 0; i < r.teams.size(); ++i)
        lengths["teams/" + std::to_string(i)] = r.teams[i]->characterIDs.size();
    for (size_t i = 0; i < r.levelsCompleted.size(); ++i)
        lengths["stars/" + std::to_string(i)] = r.levelsCompleted[i]->starIndices.size();
    return lengths;
}

}  // namespace

class PlayedSaveTest : public DamagedSaveTest {
protected:
    PlayedSaveTest() {
        // Thousands of loads and saves: a memory-backed folder keeps the syncs cheap where there is one.
        if (std::filesystem::is_directory("/dev/shm")) UseOwnDataFolder("/dev/shm");
    }
    // A player some days in: five bots, three levels won, an event level played, loot of each kind, an
    // achievement step, flags, and the settings changed. `previous` is the same player one level before.
    std::shared_ptr<UserData> Played(bool previous) {
        auto record = RecordWithTeams();
        for (const char* id : {UserData::STARTER_BOT, kGremlin, "b3", "b4", "b5"})
            record->AddHero(std::make_shared<UserHeroData>(id));
        record->heroes[1]->level = 4;
        record->heroes[2]->level = 2;
        record->AddHero(std::make_shared<UserHeroData>("b6"));
        record->teams[1]->characterIDs = {kGremlin, "b6", "b3"};
        const int won = previous ? 2 : 3;
        for (int i = 1; i <= won; ++i) {
            record->AddCompletedLevel("L" + std::to_string(i),
                                      i == 1 ? std::vector<int32_t>{0, 1, 2} : std::vector<int32_t>{0});
            record->AddXP(LevelData::GetLevelXP(i));
        }
        record->AddCompletedEventLevel("EvA", 1);
        record->AddLootQuantity(previous ? 120 : 345, LootType::DONUT, -1, std::nullopt);
        record->AddLootQuantity(12, LootType::MEDICINE, -1, std::nullopt);
        record->AddLootQuantity(9, LootType::CARD, std::nullopt, CharacterSpecies::GREMILLION,
                                ColorEnum::Purple, -1, std::nullopt);
        record->AddLootQuantity(1, LootType::ANIMAL, "b7", CharacterSpecies::SENTINEL, ColorEnum::Ltblue, -1,
                                std::nullopt);
        record->loot.back()->level = 3;
        record->loot.back()->SetHealTime(static_cast<int>(kNow));
        record->UpdateUserAchievementData("Stars", 1);
        for (const char* flag : {"AcceptGDPR", "Tutorial_Collect", "Tutorial_PlayLevels"})
            record->AddFlag(flag);
        record->playerName = "Ada";
        record->nextFreeGiftTime = static_cast<int32_t>(kNow + 3600);
        record->created = static_cast<int32_t>(kNow - 10 * 86400);
        record->sessionNum = 14;
        record->sfxEnabled = false;
        record->averageBonus = 1.25f;
        return record;
    }
};

TEST_F(PlayedSaveTest, BytesOfAPlayedSaveChangedInTurnLoadItTheBackupOrARefusalAloud) {
    // Saved twice as the game saves: the first save becomes the backup of the second.
    users->userData = Played(true);
    users->SaveUser(true, false);
    users->userData = Played(false);
    users->SaveUser(true, false);
    const std::string backupPath = SavePath() + UserDataManager::BACKUP_SUFFIX;
    const std::vector<uint8_t> played = Files::ReadAll(SavePath());
    const std::vector<uint8_t> backup = Files::ReadAll(backupPath);
    // Records are compared by their files, which the writer makes the same for equal records.
    ASSERT_EQ(UserDataManager::Serialize(*Played(false)), played);
    ASSERT_EQ(UserDataManager::Serialize(*Played(true)), backup);
    const auto lengths = ListLengths(*Played(false));

    // Every other byte in turn takes another value, by turns a letter's case flipped, a number's low bit
    // flipped and a value of its own; without the backup, every third of the others. A load never
    // changes the backup (a damaged file is moved aside, and the save after it keeps nothing), so it is
    // written once.
    std::mt19937 values(58);
    std::map<std::string, int> counts;
    for (bool withBackup : {true, false}) {
        if (!withBackup) Files::Delete(backupPath);
        for (size_t at = withBackup ? 0 : 1; at < played.size(); at += withBackup ? 2 : 6) {
            std::vector<uint8_t> file = played;
            const size_t turn = at / 2 % 3;
            uint8_t change = turn == 0 ? 0x20 : turn == 1 ? 0x01 : static_cast<uint8_t>(values() % 255 + 1);
            file[at] ^= change;
            SCOPED_TRACE("byte " + std::to_string(at) + (withBackup ? " with" : " without") + " the backup");
            for (const std::string& path : {BadPath(), backupPath + UserDataManager::BAD_FILE_SUFFIX})
                Files::Delete(path);
            Files::WriteAll(SavePath(), file);
            engine::Log::ClearCaptured();
            users->LoadUser();
            const UserData& record = *users->userData;
            const std::vector<uint8_t> loaded = UserDataManager::Serialize(record);
            const bool keptAside = Files::Exists(BadPath());
            std::string outcome;
            if (loaded == played && !keptAside) {
                outcome = "the record as it was";
            } else if (withBackup && loaded == backup) {
                outcome = "the backup";
                ASSERT_TRUE(engine::Log::Contains("; the backup " + backupPath + " is loaded instead."));
                ASSERT_EQ(Files::ReadAll(BadPath()), file);
            } else if (keptAside) {
                // Refused or mended, said aloud, with the file as it was beside the record.
                ASSERT_FALSE(withBackup) << "a whole backup is loaded rather than a mended file";
                ASSERT_EQ(Files::ReadAll(BadPath()), file);
                ASSERT_TRUE(engine::Log::Contains("The save file"));
                outcome = record.levelsCompleted.empty() && record.heroes.size() == 1
                              ? "refused: a fresh record"
                              : "mended";
            } else {
                // A change the format cannot see: the same lists, each as long, every figure within its
                // range, every entry one the game has.
                ASSERT_EQ(ListLengths(record), lengths) << engine::RecordJson::ToJson(record).dump();
                UserData copy = record;
                ASSERT_EQ(copy.RepairFigures(static_cast<int32_t>(kNow)), 0);
                ASSERT_EQ(copy.DropBrokenEntries(&content->gameData), 0);
                outcome = "changed unseen within range";
            }
            ++counts[std::string(withBackup ? "with" : "without") + " the backup: " + outcome];
            if (withBackup) {
                ASSERT_EQ(Files::ReadAll(backupPath), backup);
            }
        }
    }
    std::printf("[ damage ] %zu bytes, every other one changed in turn, and every third of the rest\n",
                played.size());
    for (const auto& [outcome, count] : counts) std::printf("[ damage ] %-52s %5d\n", outcome.c_str(), count);
}

TEST_F(PlayedSaveTest, EachSaveKeepsTheLastGoodFileAsTheBackupWhichADamagedFileLoads) {
    const std::string backupPath = SavePath() + UserDataManager::BACKUP_SUFFIX;
    users->LoadUser();
    EXPECT_FALSE(Files::Exists(backupPath)) << "a first save has no file before it";
    users->userData = Played(true);
    users->SaveUser(true, false);
    const std::vector<uint8_t> first = Files::ReadAll(SavePath());
    users->userData = Played(false);
    users->SaveUser(true, false);
    EXPECT_EQ(Files::ReadAll(backupPath), first);
    const std::vector<uint8_t> second = Files::ReadAll(SavePath());

    // Damaged: the backup is loaded, the damaged file kept aside, the save file written anew at once,
    // and the backup stays as it was.
    std::vector<uint8_t> damaged = Renamed(second, "levelsCompleted", "levelsCompletad");
    Files::WriteAll(SavePath(), damaged);
    engine::Log::ClearCaptured();
    users->LoadUser();
    EXPECT_TRUE(engine::Log::Contains(
        "The save file is damaged: The record UserData lacks the member levelsCompleted"));
    EXPECT_TRUE(
        engine::Log::Contains("The save file is damaged; the backup " + backupPath + " is loaded instead."));
    EXPECT_EQ(engine::RecordJson::ToJson(*users->userData), engine::RecordJson::ToJson(*Played(true)));
    EXPECT_EQ(Files::ReadAll(BadPath()), damaged);
    EXPECT_EQ(Files::ReadAll(SavePath()), first);
    EXPECT_EQ(Files::ReadAll(backupPath), first);
    // Saves from here on keep the file that loaded whole.
    users->SaveUser(true, false);
    EXPECT_EQ(Files::ReadAll(backupPath), first);

    // A file whose entries a load would leave out loads the whole backup instead.
    Files::Delete(BadPath());
    std::vector<uint8_t> mendable = Renamed(second, "L3", "L9");
    Files::WriteAll(SavePath(), mendable);
    users->LoadUser();
    EXPECT_EQ(users->userData->levelsCompleted.size(), 2u);
    EXPECT_EQ(Files::ReadAll(BadPath()), mendable);

    // Missing: the backup serves.
    Files::Delete(BadPath());
    Files::Delete(SavePath());
    engine::Log::ClearCaptured();
    users->LoadUser();
    EXPECT_TRUE(
        engine::Log::Contains("The save file is missing; the backup " + backupPath + " is loaded instead."));
    EXPECT_EQ(users->userData->levelsCompleted.size(), 2u);

    // Both unreadable: a fresh record, and both files kept aside.
    Files::WriteText(SavePath(), "damaged");
    Files::WriteText(backupPath, "damaged too");
    users->LoadUser();
    EXPECT_TRUE(users->userData->levelsCompleted.empty());
    EXPECT_EQ(Files::ReadText(BadPath()), "damaged");
    EXPECT_EQ(Files::ReadText(backupPath + UserDataManager::BAD_FILE_SUFFIX), "damaged too");
    EXPECT_FALSE(Files::Exists(backupPath));

    // A mended file with no whole backup goes on mended; its save keeps no backup of the damaged file.
    Files::Delete(BadPath());
    Files::WriteAll(SavePath(), mendable);
    users->LoadUser();
    EXPECT_EQ(users->userData->levelsCompleted.size(), 2u);
    EXPECT_EQ(Files::ReadAll(BadPath()), mendable);
    EXPECT_FALSE(Files::Exists(backupPath));
}
