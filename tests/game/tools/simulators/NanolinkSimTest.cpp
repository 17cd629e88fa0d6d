// The maintainers' tool nanolink-sim, run as a program on the shipped content: its exit status for
// usage, content and file errors, the path it prints and the table it writes.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/io/Files.h"
#include "tests/support/EngineTest.h"

namespace {

struct Result {
    int status = -1;
    std::string out;
};

// Runs the tool with the arguments (a shell command line), standard error into the file.
Result RunTool(const std::string& arguments, const std::string& errors = "/dev/null") {
    Result result;
    std::string command = std::string(NANOLINK_SIM) + " " + arguments + " 2>" + errors;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) result.out.append(buffer, n);
    int status = ::pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

}  // namespace

class NanolinkSimTest : public testing_support::EngineTest {
protected:
    std::string Folder(const std::string& name) { return engine::Files::PersistentDataPath() + "/" + name; }
};

TEST_F(NanolinkSimTest, RefusesABadCommandLineWithStatus2) {
    const char* cases[] = {
        "",
        "battle Simulate10",
        "progress",
        "progress Simulate11",
        "economy Simulate50",
        "progress Simulate10 --runs 2",
        "progress --runs 0",
        "progress --levels ten",
        "progress --levels",
        "progress --sessions 3",
        "economy --levels 3",
        "economy --no-upgrades --runs 2",
        "progress --levels 3 --colour red",
    };
    for (const char* arguments : cases) EXPECT_EQ(RunTool(arguments).status, 2) << arguments;
}

TEST_F(NanolinkSimTest, AContentOrFileErrorEndsWithStatus1) {
    EXPECT_EQ(RunTool("progress --levels 2 --content " + Folder("no-such-content")).status, 1);
    // A file where the output folder should be.
    engine::Files::WriteText(Folder("blocked"), "not a folder");
    EXPECT_EQ(RunTool("progress --levels 2 --out " + Folder("blocked") + "/Simulation").status, 1);
}

// Content that does not load is refused as the game refuses it: by file, record and field, here a NaN by
// the line, the column and the path of the value.
TEST_F(NanolinkSimTest, BrokenContentIsRefusedByFileAndFieldWithStatus1) {
    const std::string content = Folder("broken-content");
    std::filesystem::copy(ContentFolder(), content);
    std::string characters = engine::Files::ReadText(content + "/characters.json");
    const size_t value = characters.find_first_of("0123456789", characters.find("\"ePower\""));
    ASSERT_NE(value, std::string::npos);
    characters.replace(value, characters.find_first_not_of("0123456789.", value) - value, "NaN");
    engine::Files::WriteText(content + "/characters.json", characters);
    const std::string errors = Folder("errors.txt");
    EXPECT_EQ(RunTool("progress --levels 2 --content " + content, errors).status, 1);
    const std::string said = engine::Files::ReadText(errors);
    EXPECT_NE(said.find("characters.json: characters[0].ePower: line "), std::string::npos) << said;
    EXPECT_NE(said.find("invalid literal"), std::string::npos) << said;
}

TEST_F(NanolinkSimTest, PrintsThePathItWroteAndASeedRepeatsTheRun) {
    const std::string out = Folder("sim");
    Result first = RunTool("progress --levels 3 --seed 7 --out " + out);
    ASSERT_EQ(first.status, 0);
    const std::string path = out + "/ProgressSimulation_Levels_3.csv";
    EXPECT_EQ(first.out, path + "\n");
    const std::string table = engine::Files::ReadText(path);
    EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), 5);

    EXPECT_EQ(RunTool("progress --levels 3 --seed 7 --out " + out).status, 0);
    EXPECT_EQ(engine::Files::ReadText(path), table);

    Result averaged = RunTool("economy --runs 2 --sessions 1 --seed 7 --out " + out);
    ASSERT_EQ(averaged.status, 0);
    EXPECT_EQ(averaged.out, out + "/Simulation_Runs_2_Sessions_1.csv\n");
}

TEST_F(NanolinkSimTest, DropsPerLevelPrintsItsTwoFigures) {
    Result probe = RunTool("economy DropsPerLevel --seed 3");
    ASSERT_EQ(probe.status, 0);
    float met = 0, dropped = 0;
    ASSERT_EQ(std::sscanf(probe.out.c_str(), "%f %f", &met, &dropped), 2) << probe.out;
    EXPECT_GT(met, 0);
    EXPECT_GT(dropped, 0);
    EXPECT_LE(dropped, 3);
}
