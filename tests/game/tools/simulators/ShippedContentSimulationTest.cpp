// Every named command of both simulators on the content the game ships with: the file it writes, its
// rows, with Levels rising by one per row, the values of its cells, and the drop probe's two figures.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <regex>

#include "tests/game/tools/simulators/SimulatorFixture.h"

// The cases go through the named commands as tables of lambdas and read each file back. The
// helpers find columns by header name, so the same checks serve both simulators' tables.
class ShippedContentSimulationTest : public SimulatorFixture {
protected:
    // The fixture's constructor has already put its test characters into the game data. The data
    // is replaced before loading, so that only shipped content remains.
    void SetUp() override {
        content->gameData = GameData();
        ASSERT_TRUE(content->LoadContent(ContentFolder()));
    }

    // Levels of each row, from the first row's.
    static void ExpectLevelsRisingByOne(const CsvFile& file, int firstLevels) {
        // A failed ASSERT leaves only this helper; the calling test goes on with its next check.
        ASSERT_FALSE(file.rows.empty());
        for (size_t r = 0; r < file.rows.size(); ++r)
            EXPECT_EQ(std::stof(file.rows[r][0]), static_cast<float>(firstLevels) + r) << "row " << r;
    }

    // This hides the fixture's Column, which takes a position and returns cells. A missing header
    // fails the test and yields the number of headers, one past the last valid position.
    static size_t Column(const CsvFile& file, const std::string& header) {
        std::vector<std::string> headers;
        // The added comma ends the last name like the others: "A,B" becomes "A,B," and gives A and
        // B.
        std::string line = file.lines.at(0) + ",";
        for (size_t from = 0, comma; (comma = line.find(',', from)) != std::string::npos; from = comma + 1)
            headers.push_back(line.substr(from, comma - from));
        const auto found = std::find(headers.begin(), headers.end(), header);
        EXPECT_NE(found, headers.end()) << header;
        return static_cast<size_t>(found - headers.begin());
    }
    // Reads one cell as a number and fails the test unless the whole text is used: "12x" stops
    // after two of three characters. Row and column go through at(), so a position outside the
    // table throws instead of reading stray memory.
    static float Cell(const CsvFile& file, size_t row, size_t column) {
        const std::string& text = file.rows.at(row).at(column);
        size_t used = 0;
        // An empty cell makes stof throw, and the value stays -1, which also fails the check for 0
        // or more.
        float value = -1;
        try {
            value = std::stof(text, &used);
        } catch (const std::exception&) {
        }
        EXPECT_TRUE(!text.empty() && used == text.size())
            << "row " << row << " column " << column << ": \"" << text << "\" is not a number";
        return value;
    }
    // The score columns hold a number of 0 or more in every row; the counting columns never fall from
    // one row to the next.
    static void ExpectValues(const CsvFile& file, const std::vector<std::string>& scores,
                             const std::vector<std::string>& counts) {
        for (const std::string& header : scores) {
            const size_t column = Column(file, header);
            for (size_t r = 0; r < file.rows.size(); ++r)
                EXPECT_GE(Cell(file, r, column), 0) << header << " row " << r;
        }
        // Equal neighbours pass, because a count may stand still for a level. The first row has
        // nothing before it, so the comparison starts at row 1.
        for (const std::string& header : counts) {
            const size_t column = Column(file, header);
            for (size_t r = 1; r < file.rows.size(); ++r)
                EXPECT_GE(Cell(file, r, column), Cell(file, r - 1, column))
                    << header << " falls at row " << r;
        }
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
    // One simulator serves all the commands in turn, so this also checks that a later table holds
    // no rows of an earlier one. Each row count is the levels asked for plus the starting row: 10
    // gives 11.
    for (const Case& c : cases) {
        c.command(*progress);
        EXPECT_EQ(progress->lastOutputPath, outFolder + "/" + c.file);
        CsvFile file = ReadCsv(progress->lastOutputPath);
        EXPECT_EQ(file.rows.size(), c.rows) << c.file;
        ExpectLevelsRisingByOne(file, 5);
        // From here on, failures inside the shared helpers name the file they concern.
        SCOPED_TRACE(c.file);
        ExpectValues(file, {"Team Score", "Wave Score", "Boss Score"},
                     {"Levels", "UserLevel", "C Up", "U Up", "R Up", "E Up"});
        // A level's strongest wave is at least as strong as its second.
        const size_t wave = Column(file, "Wave Score"), boss = Column(file, "Boss Score");
        // Averaging keeps this order as long as both scores in a row are divided by the same
        // number of runs.
        for (size_t r = 0; r < file.rows.size(); ++r)
            EXPECT_GE(Cell(file, r, boss), Cell(file, r, wave)) << "row " << r;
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
        // At least seven rows: the starting one and six or more played levels. The exact number is
        // left open, since these commands count sessions, not levels.
        EXPECT_GT(file.rows.size(), 6u) << c.file;
        ExpectLevelsRisingByOne(file, 5);
        SCOPED_TRACE(c.file);
        // The two rate columns are left out on purpose: they are empty in a run's first row, and
        // Cell rejects an empty text.
        ExpectValues(file, {"Team Score", "Level Score"},
                     {"Levels", "Level", "C Up", "U Up", "R Up", "E Up"});
    }

    // With the earlier messages cleared, the last captured line comes from the probe. The pattern
    // must match that whole line, two figures with one space between, such as "2 3".
    engine::Log::ClearCaptured();
    ASSERT_TRUE(economy->DropsPerLevel());
    EXPECT_TRUE(std::regex_match(engine::Log::Captured().back().text, std::regex(R"([0-9.]+ [0-9.]+)")))
        << engine::Log::Captured().back().text;
}
