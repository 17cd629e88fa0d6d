// The progress simulator on a small campaign: its table and file, runs that stop at the campaign's end,
// averaged runs, upgrades every fifth level, a failed write, and the fast-forward of the player's record.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "engine/core/Template.h"
#include "engine/io/FileError.h"
#include "game/menus/MainMenu.h"
#include "tests/game/tools/simulators/SimulatorFixture.h"

namespace {

// The expected first line of the table in full. Its 14 names are also the width that each row of
// the ten-level run is checked against.
constexpr const char* HEADER =
    "Levels,UserLevel,Parts,Common,Uncommon,Rare,Epic,Team Score,Wave Score,Boss Score,C Up,U Up,R Up,E Up";
// Zero-based positions in HEADER, which must move with it: C Up is the eleventh name, hence 10.
constexpr size_t LEVELS = 0, USER_LEVEL = 1, C_UP = 10;

}  // namespace

// The cases call the simulator directly, or through the player's user data, and then read back the
// file, the record or the log. FinishTutorial puts five levels on a record, so a run's first row
// reads 5, and a campaign of n organs leaves 5n - 5 levels to play.
class ProgressSimulatorTest : public SimulatorFixture {
protected:
    // Plenty of spare parts for every bot the tutorial gives.
    static void GiveParts(UserData& record, int parts) {
        for (const auto& hero : record.heroes) {
            // The character is used unchecked, so each hero on the record must have its character
            // in the game data; the fixture's constructor adds them. Parts are booked by species
            // and colour rather than by hero.
            const CharacterData* character = GameDataManager::GetCharacterDataById(hero->characterID);
            record.AddLootQuantity(parts, LootType::CARD, std::nullopt, character->species, character->color,
                                   -1, std::nullopt);
        }
    }
};

TEST_F(ProgressSimulatorTest, ATenLevelRunWritesItsHeaderAndOneRowPerLevel) {
    // Four organs hold 20 levels, 15 of them still open, so the campaign cannot cut a ten-level
    // run short.
    AddCampaign(4);
    // The folder must be absent here, so that the file read below proves the run made the folder
    // itself.
    ASSERT_FALSE(std::filesystem::exists(outFolder));
    progress->Simulate10();

    EXPECT_EQ(progress->lastOutputPath, outFolder + "/ProgressSimulation_Levels_10.csv");
    CsvFile file = ReadCsv(progress->lastOutputPath);
    // One header, the starting row at level 5 and ten played levels make 12 lines.
    ASSERT_EQ(file.lines.size(), 12u);
    EXPECT_EQ(file.lines[0], HEADER);
    EXPECT_EQ(Column(file, LEVELS), Counting(5, 15));
    for (const auto& row : file.rows) EXPECT_EQ(row.size(), 14u);
    // The tutorial's five levels give 21 + 22 + 23 + 24 + 25 experience: player level 2.
    EXPECT_EQ(file.rows.front()[USER_LEVEL], "2");
    // The run's last best team is logged once, unindented.
    EXPECT_EQ(engine::Log::Count("Best Team: "), 1);
    EXPECT_FALSE(ProgressSimulator::SIMULATING);
}

TEST_F(ProgressSimulatorTest, ARunEndsWithTheCampaignAndWritesEachRowOnce) {
    // Two organs hold 10 levels, so only five of the ten asked for can be played: rows 5 to 10. A
    // row written twice would break the match with Counting.
    AddCampaign(2);
    progress->Simulate10();
    CsvFile file = ReadCsv(progress->lastOutputPath);
    EXPECT_EQ(Column(file, LEVELS), Counting(5, 10));

    // A record with every level done records its first row and nothing more, also with upgrades on.
    std::shared_ptr<UserData> done = FinishedTutorial();
    // L1 to L5 already count as done through the tutorial; these five finish the campaign by hand.
    for (int n = 6; n <= 10; ++n) done->AddCompletedLevel("L" + std::to_string(n), {0});
    // With parts in hand, the 0 under C Up means that no upgrade was tried, although the starting
    // level 5 is itself a multiple of five.
    GiveParts(*done, 1000);
    progress->SimulateLevels(done, 10, ProgressSimulator::OUTPUT_TYPE::SINGLE_RUN, true);
    file = ReadCsv(progress->lastOutputPath);
    ASSERT_EQ(file.rows.size(), 1u);
    EXPECT_EQ(file.rows[0][LEVELS], "5");
    EXPECT_EQ(file.rows[0][C_UP], "0");
}

TEST_F(ProgressSimulatorTest, AveragedRunsWriteOneTableUnderTheirRunsAndLevels) {
    AddCampaign(2);
    // Three runs of four levels. Five levels are open, so every run reaches every row, and the
    // averaged Levels stay whole: 5 to 9.
    progress->SimulateRuns(3, 4);
    EXPECT_EQ(progress->lastOutputPath, outFolder + "/ProgressSimulation_Runs_3_Levels_4.csv");
    CsvFile file = ReadCsv(progress->lastOutputPath);
    EXPECT_EQ(file.lines[0], HEADER);
    EXPECT_EQ(Column(file, LEVELS), Counting(5, 9));
    EXPECT_EQ(Column(file, USER_LEVEL).front(), "2");
}

TEST_F(ProgressSimulatorTest, UpgradesRunEveryFifthLevelBeforeItsRow) {
    AddCampaign(4);
    std::shared_ptr<UserData> record = FinishedTutorial();
    GiveParts(*record, 100000);
    progress->SimulateLevels(record, 10, ProgressSimulator::OUTPUT_TYPE::SINGLE_RUN, true);
    CsvFile file = ReadCsv(progress->lastOutputPath);
    ASSERT_EQ(file.rows.size(), 11u);
    // Each row is compared with the one before it, so the loop starts at 1. A changed C Up cell
    // means that upgrades ran before that row was recorded.
    for (size_t r = 1; r < file.rows.size(); ++r) {
        const int level = std::stoi(file.rows[r][LEVELS]);
        const bool upgraded = file.rows[r][C_UP] != file.rows[r - 1][C_UP];
        if (level % 5 != 0) {
            EXPECT_FALSE(upgraded) << "row of level " << level;
        }
        // Only level 10 has to show an upgrade. Level 15, the other multiple of five in this run,
        // may go either way.
        if (level == 10) {
            EXPECT_TRUE(upgraded);
        }
    }
    // Progress runs are recorded like play.
    EXPECT_TRUE(engine::Log::Contains("Logged metric: SpendSpareParts Upgrade"));
}

TEST_F(ProgressSimulatorTest, AFailedWriteKeepsTheOldFileAndEndsTheRun) {
    AddCampaign(4);
    const std::string path = outFolder + "/ProgressSimulation_Levels_10.csv";
    // The old table is exactly ten bytes with its line feed, the same figure as the limit set
    // below.
    engine::Files::WriteText(path, "old table\n");
    // Files may grow no larger than the old one: the new table cannot be written.
    struct rlimit limit {};
    // The old limit is kept so that it can be put back after the run. Only the soft limit is
    // lowered, which lets the process raise it again without privileges.
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    struct rlimit small = limit;
    small.rlim_cur = 10;
    // By default SIGXFSZ kills the process when a write passes the limit. Ignored, it lets the
    // write fail with an error, which the simulator can turn into a FileError.
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    EXPECT_THROW(progress->Simulate10(), engine::FileError);
    ::setrlimit(RLIMIT_FSIZE, &limit);
    // The handler returns only after the limit is back, so no write meets the small limit with the
    // default action in force.
    std::signal(SIGXFSZ, previous);

    EXPECT_EQ(engine::Files::ReadText(path), "old table\n");
    // One entry means the failed write left no partial or temporary file beside the old table.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(outFolder), {}), 1);
    EXPECT_FALSE(ProgressSimulator::SIMULATING);
    // The path stays empty, so it cannot point at a table that was never written.
    EXPECT_TRUE(progress->lastOutputPath.empty());
}

TEST_F(ProgressSimulatorTest, WithoutAMetricsManagerARunMakesThePreloadedObjectsAndRemovesThem) {
    AddCampaign(2);
    engine::Object::Destroy(metrics);
    auto* menu = engine::Object::Create("MainMenu")->AddComponent<MainMenu>();
    // The menu is here only to hold the template; its own start-up must not run and make the
    // objects first.
    menu->startUpOnStart = false;
    int copies = 0;
    // The builder runs once per copy, so the counter captured by reference tells how often the run
    // instantiated the template.
    menu->preloadedObjectsPrefab = engine::Template("PreloadedObjects", [&copies](engine::Object& root) {
        root.AddComponent<MetricsManager>();
        ++copies;
    });
    Frames(1);
    progress->Simulate10();
    EXPECT_TRUE(engine::Log::Contains("Preloaded Objects missing - Instantiating"));
    EXPECT_EQ(copies, 1) << "the run copies the main menu's template";
    Frames(1);
    // The manager made for the run is looked up a frame later and must be gone, since the
    // fixture's own was destroyed above.
    EXPECT_EQ(engine().FindObjectOfType<MetricsManager>(), nullptr);
}

// The fast-forward of the player's own record: levels, experience and bots on the record, upgrades only
// when asked, a save, and no table.
TEST_F(ProgressSimulatorTest, SkipLevelsFastForwardsThePlayersRecordAndWritesNoTable) {
    AddCampaign(4);
    // Both rounds start from a new record with the same parts, so a difference in upgrades can
    // come only from the flag.
    for (bool spendLoot : {false, true}) {
        users->userData = FinishedTutorial();
        GiveParts(*users->userData, 100000);
        users->SkipLevels(7, spendLoot);

        const UserData& record = *users->userData;
        // Five tutorial levels and seven skipped ones make 12, within the campaign's 20.
        EXPECT_EQ(record.levelsCompleted.size(), 12u);
        EXPECT_EQ(record.levelsCompleted.back()->levelID, "L12");
        EXPECT_EQ(record.TotalUpgradesDone() > 0, spendLoot);
        EXPECT_EQ(record.teams[0]->characterIDs.size(), 5u);
        // The save file is read back and deserialized, which shows that the result reached the
        // disk and not just the record in memory.
        std::shared_ptr<UserData> saved =
            UserDataManager::Deserialize(engine::Files::ReadAll(users->SaveFilePath()));
        EXPECT_EQ(saved->levelsCompleted.size(), 12u);
        EXPECT_EQ(saved->xp, record.xp);
        EXPECT_FALSE(std::filesystem::exists(outFolder));
        EXPECT_FALSE(ProgressSimulator::SIMULATING);
    }
}

TEST_F(ProgressSimulatorTest, FreshPlayersRunsLeaveThePlayersRecordAndSaveFileAlone) {
    AddCampaign(4);
    // Loading comes first, so that the record pointer and the bytes of the save file are both
    // taken before any run.
    users->LoadUser();
    std::shared_ptr<UserData> player = users->userData;
    const std::vector<uint8_t> saved = engine::Files::ReadAll(users->SaveFilePath());
    progress->Simulate10();
    progress->SimulateRuns(2, 3);
    economy->Simulate10();
    economy->SimulateRuns(2, 1);
    EXPECT_EQ(engine::Files::ReadAll(users->SaveFilePath()), saved);
    // This compares pointers: the runs must neither swap in another record nor, as the next checks
    // show, add levels or bots to this one.
    EXPECT_EQ(users->userData, player);
    EXPECT_TRUE(player->levelsCompleted.empty());
    EXPECT_EQ(player->heroes.size(), 1u);
}
