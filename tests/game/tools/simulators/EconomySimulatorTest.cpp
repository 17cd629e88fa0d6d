// The economy simulator on a small campaign: its table and file, sessions with simulated time and
// wrenches, the rates of the first rows, level-ups, no usage metric, the fast-forward and the drop probe.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/game/tools/simulators/SimulatorFixture.h"

namespace {

constexpr const char* HEADER =
    "Levels,Session,Time,Days,Level,Donuts,Cards,NeedDonuts,NeedCards,Medicine,Common,Uncommon,Rare,Epic,"
    "Team Score,Level Score,Built,C Up,U Up,R Up,E Up,C Free,U Free,R Free,E Free,Levels/Session,Levels/Day";
constexpr size_t LEVELS = 0, SESSION = 1, TIME = 2, DAYS = 3, LEVEL = 4, MEDICINE = 9, PER_SESSION = 25,
                 PER_DAY = 26;

}  // namespace

class EconomySimulatorTest : public SimulatorFixture {
protected:
    // A player so far along that no level of the test campaign raises the player level.
    std::shared_ptr<UserData> SeasonedPlayer(int wrenches) {
        std::shared_ptr<UserData> record = FinishedTutorial();
        record->xp = 1000000;
        record->currentWrenches = wrenches;
        return record;
    }
};

TEST_F(EconomySimulatorTest, AFreshPlayersRunWritesItsHeaderAndARowPerLevel) {
    AddCampaign(4);
    ShownTopBarRing();
    economy->Simulate10();
    EXPECT_EQ(economy->lastOutputPath, outFolder + "/Simulation_Sessions_10.csv");
    CsvFile file = ReadCsv(economy->lastOutputPath);
    EXPECT_EQ(file.lines[0], HEADER);
    EXPECT_EQ(Column(file, LEVELS), Counting(5, 20));
    for (const auto& row : file.rows) {
        ASSERT_EQ(row.size(), 27u);
        // Columns no step of a run fills.
        for (size_t column : {7, 8, 14, 16, 17, 18, 19, 20, 21, 22, 23, 24})
            EXPECT_EQ(row[column], "0") << column;
    }
    // Before the first session there is no rate; within it no day has passed yet.
    const auto& first = file.rows.front();
    EXPECT_EQ(first[SESSION], "0");
    EXPECT_EQ(first[DAYS], "0");
    EXPECT_EQ(first[PER_SESSION], "");
    EXPECT_EQ(first[PER_DAY], "");
    EXPECT_EQ(file.rows[1][PER_SESSION], "6");
    EXPECT_EQ(file.rows[1][PER_DAY], "");
    EXPECT_FALSE(EconomySimulator::SIMULATING);
}

TEST_F(EconomySimulatorTest, SessionsPlaySixLevelsAndTimePassesBetweenThem) {
    AddCampaign(6);
    economy->SimulateSessions(SeasonedPlayer(6), 10, EconomySimulator::OUTPUT_TYPE::SINGLE_RUN);
    CsvFile file = ReadCsv(economy->lastOutputPath);
    // 25 levels are left: four sessions of six and one of one; the run ends with the campaign.
    ASSERT_EQ(file.rows.size(), 26u);
    struct Session {
        const char* time;
        const char* days;
    } sessions[] = {{"0", "0"},       {"0", "0"},     {"21600", "0.25"},
                    {"43200", "0.5"}, {"86400", "1"}, {"108000", "1.25"}};
    for (size_t r = 0; r < file.rows.size(); ++r) {
        const size_t session = r == 0 ? 0 : (r - 1) / 6 + 1;
        EXPECT_EQ(file.rows[r][SESSION], std::to_string(session)) << r;
        EXPECT_EQ(file.rows[r][TIME], sessions[session].time) << r;
        EXPECT_EQ(file.rows[r][DAYS], sessions[session].days) << r;
    }
    // 30 levels over 1.25 days, and over 5 sessions.
    EXPECT_EQ(file.rows.back()[PER_DAY], "24");
    EXPECT_EQ(file.rows.back()[PER_SESSION], "6");
}

TEST_F(EconomySimulatorTest, WithoutWrenchesTheFirstSessionPlaysNothing) {
    AddCampaign(6);
    std::shared_ptr<UserData> record = SeasonedPlayer(0);
    economy->SimulateSessions(record, 2, EconomySimulator::OUTPUT_TYPE::SINGLE_RUN);
    CsvFile file = ReadCsv(economy->lastOutputPath);
    EXPECT_EQ(Column(file, SESSION), (std::vector<std::string>{"0", "2", "2", "2", "2", "2", "2"}));
    EXPECT_EQ(record->currentWrenches, EconomySimulator::WRENCHES_PER_SESSION);
}

TEST_F(EconomySimulatorTest, APlayerLevelUpBringsMedicineAndWrenches) {
    AddCampaign(6);
    economy->Simulate10();
    CsvFile file = ReadCsv(economy->lastOutputPath);
    int levelUps = 0;
    for (size_t r = 1; r < file.rows.size(); ++r) {
        const int gained = std::stoi(file.rows[r][LEVEL]) - std::stoi(file.rows[r - 1][LEVEL]);
        const int medicine = std::stoi(file.rows[r][MEDICINE]) - std::stoi(file.rows[r - 1][MEDICINE]);
        EXPECT_EQ(medicine, 100 * gained) << "row " << r;
        levelUps += gained;
    }
    ASSERT_GT(levelUps, 0);
    // Each level-up gave six wrenches, so the young player plays on in the first session.
    EXPECT_EQ(Column(file, SESSION).back(), "1");
}

TEST_F(EconomySimulatorTest, NothingIsRecordedAsPlayWhileARunIsUnderWay) {
    AddCampaign(4);
    engine::Object* ring = ShownTopBarRing();
    economy->Simulate10();
    economy->Simulate1x1();
    EXPECT_TRUE(handedOver.empty());
    EXPECT_FALSE(engine::Log::Contains("Logged metric"));
    Seconds(1);
    EXPECT_TRUE(ring->activeSelf()) << "the top bar is not refreshed";
    EXPECT_EQ(economy->lastOutputPath, outFolder + "/Simulation_Runs_1_Sessions_1.csv");
}

TEST_F(EconomySimulatorTest, SimulateSessionsFastForwardsThePlayersRecordAndWritesNoTable) {
    AddCampaign(6);
    users->userData = SeasonedPlayer(6);
    users->SimulateSessions(2);
    const UserData& record = *users->userData;
    EXPECT_EQ(record.levelsCompleted.size(), 17u);
    EXPECT_EQ(record.currentWrenches, 6);
    EXPECT_EQ(
        UserDataManager::Deserialize(engine::Files::ReadAll(users->SaveFilePath()))->levelsCompleted.size(),
        17u);
    EXPECT_FALSE(std::filesystem::exists(outFolder));
    EXPECT_FALSE(EconomySimulator::SIMULATING);
}

TEST_F(EconomySimulatorTest, DropsPerLevelLogsTheEnemiesMetAndTheBotsDropped) {
    float met = 0, dropped = 0;
    EXPECT_FALSE(economy->DropsPerLevel(met, dropped));
    EXPECT_TRUE(engine::Log::Contains("DropsPerLevel: the campaign has no levels", engine::LogLevel::Error));

    // Every level shows two enemies and, as every level does, drops three bots.
    AddCampaign(8);
    engine::Log::ClearCaptured();
    ASSERT_TRUE(economy->DropsPerLevel(met, dropped));
    EXPECT_EQ(met, 2);
    EXPECT_EQ(dropped, 3);
    EXPECT_EQ(engine::Log::Captured().back().text, "2 3");
}
