// The game's own executable, started as a player starts it: headless, and in a window under a private
// X display when xvfb-run is installed, drawn in software and through OpenGL. Each run starts the first
// level with the maintainers' --level through the start-up screen, saves frame 240, and the board must be
// drawn in it: its squares show their symbols' art, not the backdrop.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/Pixmap.h"

namespace {

namespace fs = std::filesystem;

constexpr int WIDTH = 576;
constexpr int HEIGHT = 1024;

class AppScreenshotTest : public ::testing::Test {
protected:
    AppScreenshotTest() {
        folder_ = fs::temp_directory_path() / ("nanolink-app-" + std::to_string(getpid()));
        fs::create_directories(folder_);
        // A save file of its own: the player's is never touched.
        setenv("XDG_DATA_HOME", folder_.c_str(), 1);
    }
    ~AppScreenshotTest() override { fs::remove_all(folder_); }

    // Runs the command; its exit status.
    static int Run(const std::string& command) {
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // The board is drawn: the picture has the window's size, and the board's six by six squares show
    // many colours where a missing board would show one backdrop.
    static void ExpectBoardDrawn(const std::string& png) {
        const engine::Pixmap shot = engine::Pixmap::LoadPNG(png);
        ASSERT_EQ(shot.width(), WIDTH);
        ASSERT_EQ(shot.height(), HEIGHT);
        // The board's square at design (0, -470), 1020 units wide: half as many pixels.
        const int centreX = WIDTH / 2;
        const int centreY = HEIGHT / 2 + 235;
        std::set<std::tuple<int, int, int>> colours;
        for (int y = centreY - 240; y <= centreY + 240; y += 8)
            for (int x = centreX - 240; x <= centreX + 240; x += 8) {
                const engine::Rgba p = shot.At(x, y);
                colours.insert({p.r / 16, p.g / 16, p.b / 16});
            }
        EXPECT_GE(colours.size(), 12u) << png;
    }

    fs::path folder_;
};

TEST_F(AppScreenshotTest, TheOpeningBattleIsDrawnHeadlessAndInAWindow) {
    const std::string app = NANOLINK_APP;
    const std::string headless = (folder_ / "headless.png").string();
    ASSERT_EQ(
        Run(app + " --level 1 --headless --mute --frames 240 --screenshot " + headless + " >/dev/null 2>&1"),
        0);
    ExpectBoardDrawn(headless);

    if (access("/usr/bin/xvfb-run", X_OK) != 0) {
        GTEST_SKIP() << "no xvfb-run: the window run is left out";
    }
    // Both ways of drawing the window: in software and through OpenGL (Mesa's software rasteriser on a
    // machine without a graphics device).
    for (const char* drawing : {"software", "gpu"}) {
        SCOPED_TRACE(drawing);
        const std::string window = (folder_ / (std::string("window-") + drawing + ".png")).string();
        // The display's own libraries (D-Bus, the OpenGL driver) keep a few allocations to the end, which
        // the leak check would count as the game's.
        ASSERT_EQ(
            Run("ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\" xvfb-run -a -s '-screen 0 1280x1280x24' " +
                app + " --level 1 --mute --renderer " + drawing + " --frames 240 --screenshot " + window +
                " >/dev/null 2>&1"),
            0);
        ExpectBoardDrawn(window);
    }
}

// Content that does not load: the refusal is on the screen and on standard error, no menu opens, and the
// app exits with status 1, headless and in a window.
TEST_F(AppScreenshotTest, BrokenContentIsRefusedOnTheScreenWithStatusOne) {
    const fs::path content = folder_ / "content";
    const char* source = std::getenv("NANOLINK_SOURCE_DIR");
    const std::string file = __FILE__;
    const fs::path root = source ? source : file.substr(0, file.rfind("/tests/"));
    fs::copy(root / "assets" / "content", content);
    {
        // The first template's health factor, far past what the formulas hold.
        const fs::path characters = content / "characters.json";
        std::ifstream in(characters);
        std::stringstream text;
        text << in.rdbuf();
        std::string json = text.str();
        const size_t key = json.find("\"healthFactor\"");
        ASSERT_NE(key, std::string::npos);
        const size_t value = json.find_first_of("0123456789", key);
        json.replace(value, json.find_first_not_of("0123456789.", value) - value, "3e38");
        std::ofstream(characters, std::ios::trunc) << json;
    }
    const std::string app = NANOLINK_APP;
    std::vector<std::string> runs = {"--headless"};
    if (access("/usr/bin/xvfb-run", X_OK) == 0) runs.push_back("--renderer software");
    for (const std::string& how : runs) {
        SCOPED_TRACE(how);
        const std::string shot = (folder_ / "refusal.png").string();
        const std::string log = (folder_ / "stderr.txt").string();
        const std::string window = how == "--headless"
                                       ? ""
                                       : "ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\" xvfb-run -a -s "
                                         "'-screen 0 1280x1280x24' ";
        ASSERT_EQ(Run(window + app + " " + how + " --mute --content " + content.string() +
                      " --frames 30 --screenshot " + shot + " >/dev/null 2>" + log),
                  1);
        std::ifstream in(log);
        std::stringstream errors;
        errors << in.rdbuf();
        EXPECT_NE(errors.str().find("nanolink: the content does not load: characters.json: template "),
                  std::string::npos)
            << errors.str();
        EXPECT_NE(errors.str().find("field \"healthFactor\" must be from 0 to 100, not 3e+38"),
                  std::string::npos)
            << errors.str();

        // The refusal's screen: its backdrop at the edges, its panel in the middle with light words on it.
        const engine::Pixmap picture = engine::Pixmap::LoadPNG(shot);
        ASSERT_EQ(picture.width(), WIDTH);
        ASSERT_EQ(picture.height(), HEIGHT);
        const engine::Rgba corner = picture.At(10, 10);
        EXPECT_EQ(std::tuple(corner.r, corner.g, corner.b), std::tuple(28, 44, 84));
        int panel = 0, words = 0;
        for (int y = HEIGHT / 2 - 150; y <= HEIGHT / 2 + 150; y += 2)
            for (int x = 60; x < WIDTH - 60; x += 2) {
                const engine::Rgba p = picture.At(x, y);
                if (p.r == 16 && p.g == 26 && p.b == 52) ++panel;
                if (p.r > 200 && p.g > 200 && p.b > 200) ++words;
            }
        EXPECT_GT(panel, 10000);
        EXPECT_GT(words, 200);
    }
}

}  // namespace
