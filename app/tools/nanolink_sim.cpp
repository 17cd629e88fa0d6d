// nanolink-sim: runs the balance simulators on the content, headless, and writes their tables. For
// maintainers; it never reads or writes the player's save file.
//   nanolink-sim progress COMMAND [OPTIONS]   Simulate10, Simulate50, Simulate10x50 or Simulate10x100
//   nanolink-sim progress [--runs N] [--levels N] [--no-upgrades] [OPTIONS]
//   nanolink-sim economy COMMAND [OPTIONS]    Simulate10, Simulate1x1, Simulate100x10 or DropsPerLevel
//   nanolink-sim economy [--runs N] [--sessions N] [OPTIONS]
// Without --runs the run is a single one, written row by row; with it, that many runs averaged.
// --levels and --sessions default to 10.
// OPTIONS: --seed N (the random seed; drawn anew without it), --content DIR (the content folder; the
// shipped one without it), --out DIR (where the tables go; the data folder's "Simulation" without it),
// --verbose (every log line on standard error, not only warnings and errors).
// Prints the path of the table written (DropsPerLevel: the enemies met and the bots dropped per level).
// Exit status: 0 done, 1 a content or file error, 2 a usage error.
#include <cstdio>
#include <exception>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/scenes/SimulatorScene.h"
#include "game/tools/simulators/EconomySimulator.h"
#include "game/tools/simulators/ProgressSimulator.h"

#ifndef NANOLINK_CONTENT_DIR
#define NANOLINK_CONTENT_DIR "assets/content"
#endif

namespace {

struct Options {
    std::string simulator;
    std::string command;
    std::optional<int> runs;
    std::optional<int> levels;
    std::optional<int> sessions;
    bool noUpgrades = false;
    std::optional<long long> seed;
    std::string content = NANOLINK_CONTENT_DIR;
    std::string out;
    bool verbose = false;
};

// The named commands. The economy simulator's drop probe, which writes no table, is the one more.
const std::map<std::string, void (ProgressSimulator::*)()> PROGRESS_COMMANDS = {
    {"Simulate10", &ProgressSimulator::Simulate10},
    {"Simulate50", &ProgressSimulator::Simulate50},
    {"Simulate10x50", &ProgressSimulator::Simulate10x50},
    {"Simulate10x100", &ProgressSimulator::Simulate10x100},
};
const std::map<std::string, void (EconomySimulator::*)()> ECONOMY_COMMANDS = {
    {"Simulate10", &EconomySimulator::Simulate10},
    {"Simulate1x1", &EconomySimulator::Simulate1x1},
    {"Simulate100x10", &EconomySimulator::Simulate100x10},
};
constexpr const char* DROP_PROBE = "DropsPerLevel";

int Usage(const std::string& problem) {
    if (!problem.empty()) std::fprintf(stderr, "nanolink-sim: %s\n", problem.c_str());
    std::fprintf(stderr,
                 "usage: nanolink-sim progress Simulate10|Simulate50|Simulate10x50|Simulate10x100 [OPTIONS]\n"
                 "       nanolink-sim progress [--runs N] [--levels N] [--no-upgrades] [OPTIONS]\n"
                 "       nanolink-sim economy Simulate10|Simulate1x1|Simulate100x10|DropsPerLevel [OPTIONS]\n"
                 "       nanolink-sim economy [--runs N] [--sessions N] [OPTIONS]\n"
                 "OPTIONS: --seed N  --content DIR  --out DIR  --verbose\n");
    return 2;
}

// A whole number from least to most, the whole argument.
std::optional<long long> ParseNumber(const std::string& text, long long least,
                                     long long most = std::numeric_limits<int>::max()) {
    try {
        size_t used = 0;
        long long value = std::stoll(text, &used);
        if (used != text.size() || value < least || value > most) return std::nullopt;
        return value;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The problem with the command line, or "" when it is sound.
std::string Parse(int argc, char** argv, Options& o) {
    if (argc < 2) return "no simulator named";
    o.simulator = argv[1];
    if (o.simulator != "progress" && o.simulator != "economy")
        return "unknown simulator \"" + o.simulator + "\"";
    int i = 2;
    if (i < argc && std::string(argv[i]).rfind("--", 0) != 0) o.command = argv[i++];
    for (; i < argc; ++i) {
        std::string arg = argv[i];
        bool more = i + 1 < argc;
        auto value = [&]() { return std::string(argv[++i]); };
        if (arg == "--no-upgrades") {
            o.noUpgrades = true;
        } else if (arg == "--verbose") {
            o.verbose = true;
        } else if (!more) {
            return "unknown option or missing value: " + arg;
        } else if (arg == "--runs") {
            if (!(o.runs = ParseNumber(value(), 1))) return "--runs takes a whole number of at least 1";
        } else if (arg == "--levels") {
            if (!(o.levels = ParseNumber(value(), 0))) return "--levels takes a whole number";
        } else if (arg == "--sessions") {
            if (!(o.sessions = ParseNumber(value(), 0))) return "--sessions takes a whole number";
        } else if (arg == "--seed") {
            if (!(o.seed = ParseNumber(value(), 0, std::numeric_limits<long long>::max())))
                return "--seed takes a whole number";
        } else if (arg == "--content") {
            o.content = value();
        } else if (arg == "--out") {
            o.out = value();
        } else {
            return "unknown option: " + arg;
        }
    }
    const bool progress = o.simulator == "progress";
    if (progress && o.sessions) return "--sessions is for the economy simulator";
    if (!progress && (o.levels || o.noUpgrades))
        return "--levels and --no-upgrades are for the progress simulator";
    const bool runOptions = o.runs || o.levels || o.sessions || o.noUpgrades;
    if (!o.command.empty() && runOptions) return "a named command takes no run options";
    if (o.command.empty() && !runOptions) return "name a command or give run options";
    if (!o.command.empty() && (progress ? !PROGRESS_COMMANDS.contains(o.command)
                                        : !ECONOMY_COMMANDS.contains(o.command) && o.command != DROP_PROBE))
        return "unknown command \"" + o.command + "\" for the " + o.simulator + " simulator";
    return "";
}

// Runs the command or the run the options ask for; what the tool prints.
std::string RunProgress(ProgressSimulator& simulator, const Options& o) {
    if (!o.command.empty())
        (simulator.*PROGRESS_COMMANDS.at(o.command))();
    else if (o.runs)
        simulator.SimulateRuns(*o.runs, o.levels.value_or(10), !o.noUpgrades);
    else
        simulator.SimulateSingleRun(o.levels.value_or(10), !o.noUpgrades);
    return simulator.lastOutputPath;
}

std::string RunEconomy(EconomySimulator& simulator, const Options& o) {
    if (o.command == DROP_PROBE) {
        float met = 0, dropped = 0;
        if (!simulator.DropsPerLevel(met, dropped))
            throw std::runtime_error("the campaign has no levels to probe");
        return SimulationTable::CellText(met) + " " + SimulationTable::CellText(dropped);
    }
    if (!o.command.empty())
        (simulator.*ECONOMY_COMMANDS.at(o.command))();
    else if (o.runs)
        simulator.SimulateRuns(*o.runs, o.sessions.value_or(10));
    else
        simulator.SimulateSingleRun(o.sessions.value_or(10));
    return simulator.lastOutputPath;
}

void PrintProblems() {
    for (const engine::LogLine& line : engine::Log::Captured())
        if (line.level != engine::LogLevel::Debug) std::fprintf(stderr, "%s\n", line.text.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (std::string problem = Parse(argc, argv, options); !problem.empty()) return Usage(problem);
    engine::Log::SetEcho(options.verbose);
    engine::Random::Seed(options.seed ? static_cast<uint64_t>(*options.seed) : std::random_device{}());

    int status = 0;
    try {
        engine::Engine engine;
        SimulatorScene scene;
        scene.SetOutputFolder(options.out);
        if (!scene.LoadContent(options.content)) {
            status = 1;
        } else {
            std::string result = options.simulator == "progress" ? RunProgress(*scene.progress, options)
                                                                 : RunEconomy(*scene.economy, options);
            std::printf("%s\n", result.c_str());
        }
    } catch (const std::exception& error) {
        if (!options.verbose) PrintProblems();
        std::fprintf(stderr, "nanolink-sim: %s\n", error.what());
        return 1;
    }
    if (!options.verbose) PrintProblems();
    return status;
}
