// Start-up and peak memory of the game as a player meets them: each run starts the game's own
// executable (with --frames N, so that it exits after frame N) on a fresh data folder of its own and
// times it from the start of the process to the moment it logs its first drawn frame, the start-up
// screen's. The peak resident memory (VmHWM) is the kernel's account of the finished process. The battle
// runs start the second campaign level at once (--level 2) and play it by themselves (--autoplay) for
// ten seconds (600 frames), the window's drawn as the machine decides (--renderer auto).
//
// Headless runs use SDL's dummy video driver (software drawing). Window runs draw into an X display:
// a private Xvfb when one is installed, else $DISPLAY; without either they are skipped. Set
// NANOLINK_APP to the path of another build of the game to measure that one instead.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

enum class Display { Headless, Window };

// A virtual X display started once for the window runs and stopped at exit.
class PrivateDisplay {
public:
    static const std::string& Name() {
        static PrivateDisplay display;
        return display.name_;
    }

private:
    PrivateDisplay() {
        int ready[2];
        if (access("/usr/bin/Xvfb", X_OK) != 0 || pipe(ready) != 0) return;
        std::string fd = std::to_string(ready[1]);
        std::vector<std::string> args = {"Xvfb", "-displayfd",   fd,          "-screen",
                                         "0",    "1280x1100x24", "-nolisten", "tcp"};
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        bool started = posix_spawn(&pid_, "/usr/bin/Xvfb", &quiet, nullptr, argv.data(), environ) == 0;
        posix_spawn_file_actions_destroy(&quiet);
        close(ready[1]);
        // Xvfb writes the display number it took once it accepts clients.
        char number[16] = {};
        ssize_t got = started ? read(ready[0], number, sizeof number - 1) : 0;
        close(ready[0]);
        if (got > 0) name_ = ":" + std::to_string(std::atoi(number));
    }
    ~PrivateDisplay() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }

    pid_t pid_ = 0;
    std::string name_;
};

// A data folder of the runs' own, made once and removed at exit: the player's save is never touched, and
// every run meets the game as a new player does.
class PrivateDataFolder {
public:
    static const std::string& Path() {
        static PrivateDataFolder folder;
        return folder.path_;
    }

private:
    PrivateDataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "nanolink-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~PrivateDataFolder() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }

    std::string path_;
};

// What a run plays: the start-up screen's first frame, or a battle played for a while.
struct Play {
    int frames = 1;
    bool battle = false;
};

struct Run {
    bool ok = false;
    double seconds = 0;
    double peakMegabytes = 0;
};

// Runs the game to the given frame and waits for it to exit.
Run RunGame(Display display, Play play) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        if (entry.rfind("DISPLAY=", 0) != 0 && entry.rfind("SDL_VIDEODRIVER=", 0) != 0 &&
            entry.rfind("XDG_DATA_HOME=", 0) != 0)
            env.push_back(entry);
    }
    if (PrivateDataFolder::Path().empty()) return {};
    // Each run starts as a new player: the save of the run before goes.
    std::error_code ignored;
    std::filesystem::remove_all(PrivateDataFolder::Path() + "/nanolink", ignored);
    env.push_back("XDG_DATA_HOME=" + PrivateDataFolder::Path());
    if (display == Display::Headless) {
        env.push_back("SDL_VIDEODRIVER=dummy");
    } else {
        std::string name = PrivateDisplay::Name();
        if (name.empty() && std::getenv("DISPLAY")) name = std::getenv("DISPLAY");
        if (name.empty()) return {};
        env.push_back("DISPLAY=" + name);
    }
    const char* app = std::getenv("NANOLINK_APP") ? std::getenv("NANOLINK_APP") : NANOLINK_APP;
    std::vector<std::string> args = {app, "--frames", std::to_string(play.frames)};
    if (play.battle) args.insert(args.end(), {"--level", "2", "--autoplay"});
    std::vector<char*> argv, envp;
    for (std::string& a : args) argv.push_back(a.data());
    for (std::string& e : env) envp.push_back(e.data());
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    // The game's log lines come through a pipe, read here as they arrive.
    int log[2];
    if (pipe(log) != 0) return {};
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&files, log[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&files, log[0]);
    auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    int spawned = posix_spawn(&pid, app, &files, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&files);
    close(log[1]);
    if (spawned != 0) {
        close(log[0]);
        return {};
    }
    double firstFrame = -1;
    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = read(log[0], buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<size_t>(got));
        if (firstFrame < 0 && text.find("First frame drawn") != std::string::npos)
            firstFrame = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    close(log[0]);
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return {};
    Run run;
    run.seconds = firstFrame;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && firstFrame >= 0;
    // Linux counts the peak in kilobytes.
    run.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
    return run;
}

void BM_StartUp(benchmark::State& state, Display display, Play play) {
    double peak = 0;
    for (auto _ : state) {
        Run run = RunGame(display, play);
        if (!run.ok) {
            state.SkipWithError(display == Display::Window ? "no X display, or the game failed"
                                                           : "the game failed to start");
            return;
        }
        state.SetIterationTime(run.seconds);
        peak = std::max(peak, run.peakMegabytes);
    }
    state.counters["peak_MB"] = peak;
}

// Each iteration is one whole run of the game, timed by the clock on the wall.
void WholeRuns(benchmark::internal::Benchmark* b) {
    b->UseManualTime()->Unit(benchmark::kMillisecond);
}

constexpr Play FIRST_FRAME{1, false};
constexpr Play BATTLE{600, true};

BENCHMARK_CAPTURE(BM_StartUp, headless_first_frame, Display::Headless, FIRST_FRAME)
    ->Apply(WholeRuns)
    ->Iterations(10);
BENCHMARK_CAPTURE(BM_StartUp, window_first_frame, Display::Window, FIRST_FRAME)
    ->Apply(WholeRuns)
    ->Iterations(10);
BENCHMARK_CAPTURE(BM_StartUp, headless_battle, Display::Headless, BATTLE)->Apply(WholeRuns)->Iterations(3);
BENCHMARK_CAPTURE(BM_StartUp, window_battle, Display::Window, BATTLE)->Apply(WholeRuns)->Iterations(3);

}  // namespace
