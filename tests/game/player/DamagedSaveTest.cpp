// Save files damaged or written by hand, loaded as the game loads them: what loads, what is kept aside
// and how much memory the load takes at its highest.
#include <gtest/gtest.h>

#include <unistd.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <functional>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/NrbfCodec.h"
#include "engine/io/NrbfWriter.h"
#include "engine/io/RecordJson.h"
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
         false},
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
            EXPECT_TRUE(engine::Log::Contains("it is left out"));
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
