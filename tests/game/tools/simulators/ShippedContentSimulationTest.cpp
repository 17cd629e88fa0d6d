// Every named command of both simulators on the content the game ships with: the file it writes, its
// rows, with Levels rising by one per row, and the drop probe's two figures.
#include <gtest/gtest.h>

#include <functional>
#include <regex>

#include "tests/game/tools/simulators/SimulatorFixture.h"

class ShippedContentSimulationTest : public SimulatorFixture {
protected:
    void SetUp() override {
        content->gameData = GameData();
        ASSERT_TRUE(content->LoadContent(ContentFolder()));
    }

    // Levels of each row, from the first row's.
    static void ExpectLevelsRisingByOne(const CsvFile& file, int firstLevels) {
        ASSERT_FALSE(file.rows.empty());
        for (size_t r = 0; r < file.rows.size(); ++r)
            EXPECT_EQ(std::stof(file.rows[r][0]), static_cast<float>(firstLevels) + r) << "row " << r;
    }
};

TEST_F(ShippedContentSimulationTest, EveryProgressCommandWritesItsTable) {
    struct Case {
        std::function<void(ProgressSimulator&)> command;
        const char* file;
        size_t rows;
    } cases[] = {
        {[](ProgressSimulator& s) { s.Simulate10(); }, "ProgressSimulation_Levels_10.csv", 11},
        {[](ProgressSimulator& s) { s.Simulate50(); }, "ProgressSimulation_Levels_50.csv", 51},
        {[](ProgressSimulator& s) { s.Simulate10x50(); }, "ProgressSimulation_Runs_10_Levels_50.csv", 51},
        // The campaign holds 105 levels: 100 after the tutorial's five.
        {[](ProgressSimulator& s) { s.Simulate10x100(); }, "ProgressSimulation_Runs_10_Levels_100.csv", 101},
    };
    for (const Case& c : cases) {
        c.command(*progress);
        EXPECT_EQ(progress->lastOutputPath, outFolder + "/" + c.file);
        CsvFile file = ReadCsv(progress->lastOutputPath);
        EXPECT_EQ(file.rows.size(), c.rows) << c.file;
        ExpectLevelsRisingByOne(file, 5);
    }
}

TEST_F(ShippedContentSimulationTest, EveryEconomyCommandWritesItsTableAndTheProbeItsFigures) {
    struct Case {
        std::function<void(EconomySimulator&)> command;
        const char* file;
    } cases[] = {
        {[](EconomySimulator& s) { s.Simulate10(); }, "Simulation_Sessions_10.csv"},
        {[](EconomySimulator& s) { s.Simulate1x1(); }, "Simulation_Runs_1_Sessions_1.csv"},
        {[](EconomySimulator& s) { s.Simulate100x10(); }, "Simulation_Runs_100_Sessions_10.csv"},
    };
    for (const Case& c : cases) {
        c.command(*economy);
        EXPECT_EQ(economy->lastOutputPath, outFolder + "/" + c.file);
        CsvFile file = ReadCsv(economy->lastOutputPath);
        EXPECT_GT(file.rows.size(), 6u) << c.file;
        ExpectLevelsRisingByOne(file, 5);
    }

    engine::Log::ClearCaptured();
    ASSERT_TRUE(economy->DropsPerLevel());
    EXPECT_TRUE(std::regex_match(engine::Log::Captured().back().text, std::regex(R"([0-9.]+ [0-9.]+)")))
        << engine::Log::Captured().back().text;
}
