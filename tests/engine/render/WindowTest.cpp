// The window on SDL's dummy video driver: the mouse acts as a finger, touches are fingers of their own,
// frames can be kept for a screenshot, and without any display there is no window.
#include "engine/render/Window.h"

#include <SDL.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Raycaster.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

// Sets an environment variable for the length of a scope.
class ScopedEnv {
public:
    // A null value removes the variable for the scope. The old value is copied into a string
    // because the pointer from getenv may no longer hold once the environment changes.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    // Puts the old value back, or removes the variable if there was none before.
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; string literals do.
    const char* name_;
    // Empty optional means the variable was not set, which is kept apart from a variable set to an
    // empty text.
    std::optional<std::string> old_;
};

// Opens a window on the dummy driver for each test and makes it the renderer's device. The helpers
// queue SDL events, and Pump delivers them.
class WindowTest : public RenderTest {
protected:
    WindowTest() {
        // A failed open leaves the window null and the reason in error_, which is why each test
        // asserts on the window first.
        window_ = engine::Window::Open("test", kSize, kSize, &error_);
        if (window_) engine::Renderer::Current().SetDevice(window_->CreateDevice());
    }
    // The body of a destructor runs before the members go, so the renderer lets go of the device
    // while the window is still there.
    ~WindowTest() override { engine::Renderer::Current().SetDevice(nullptr); }

    // SDL copies the event into its queue, so passing the address of a local is fine.
    void Push(SDL_Event event) { SDL_PushEvent(&event); }
    void Mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        Push(e);
    }
    // Touch positions are fractions of the window from 0 to 1, while the mouse helper takes window
    // points.
    void Finger(Uint32 type, float x, float y, SDL_FingerID id) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.x = x;
        e.tfinger.y = y;
        e.tfinger.fingerId = id;
        Push(e);
    }
    // Handles everything queued so far and then runs one frame, so the engine acts on the input
    // before the test looks.
    void Pump() {
        ASSERT_TRUE(window_->PumpEvents(engine()));
        Frames(1);
    }

    // Must stay declared above window_: members are built in order and destroyed in reverse, so
    // the driver is chosen before the window opens and restored after it closes.
    ScopedEnv driver_{"SDL_VIDEODRIVER", "dummy"};
    std::string error_;
    std::unique_ptr<engine::Window> window_;
};

TEST_F(WindowTest, TheMouseAndTouchesPressButtonsThroughTheHitTesting) {
    ASSERT_NE(window_, nullptr) << error_;
    auto* surface = MakeSurface("board");
    surface->gameObject()->AddComponent<engine::Raycaster>();
    int lower = 0, upper = 0;
    // The two buttons sit one above the other, so input with its vertical axis the wrong way round
    // would raise the other counter.
    auto* low = MakeImage(surface->gameObject(), "lower", {0, -100}, {400, 200});
    low->gameObject()->AddComponent<engine::Button>()->onClick.AddListener([&] { ++lower; });
    auto* high = MakeImage(surface->gameObject(), "upper", {0, 100}, {400, 200});
    high->gameObject()->AddComponent<engine::Button>()->onClick.AddListener([&] { ++upper; });
    Frames(1);

    // Window points run from the top: y 350 is in the lower half of the screen.
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 350);
    // Press and release are queued together and must still count as one click in a single pump.
    Mouse(SDL_MOUSEBUTTONUP, 100, 350);
    Pump();
    EXPECT_EQ(lower, 1);
    EXPECT_EQ(upper, 0);

    Finger(SDL_FINGERDOWN, 0.5f, 0.1f, 77);
    Pump();
    // The same finger id, 77, ties this release to the press above; the touch is spread over two
    // pumps, unlike the mouse click.
    Finger(SDL_FINGERUP, 0.5f, 0.1f, 77);
    Pump();
    EXPECT_EQ(upper, 1);
    EXPECT_EQ(lower, 1);
}

TEST_F(WindowTest, AKeptFrameCanBeSavedAndClosingEndsTheLoop) {
    ASSERT_NE(window_, nullptr) << error_;
    auto* surface = MakeSurface("board");
    MakeImage(surface->gameObject(), "red", {0, 0}, {100, 100}, "white", engine::Color(1, 0, 0, 1));
    auto& renderer = engine::Renderer::Current();
    // Has to be asked for before the frame is drawn, as it applies to the next one.
    renderer.device()->KeepNextFrame();
    Frames(1);
    engine::Pixmap frame = renderer.ReadFrame();
    // Checked before any pixel is read, so a failed read does not go on to index into a picture of
    // the wrong size.
    ASSERT_EQ(frame.width(), kSize);
    EXPECT_TRUE(Near(At(frame, 200, 200), 255, 0, 0)) << Show(At(frame, 200, 200));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    // A quit event makes PumpEvents return false, which is the signal for the main loop to stop.
    EXPECT_FALSE(window_->PumpEvents(engine()));
}

TEST(WindowOpenTest, WithoutADisplayThereIsNoWindow) {
    // The driver variable is cleared as well, because a dummy driver set from outside needs no
    // display.
    ScopedEnv driver("SDL_VIDEODRIVER", nullptr), x("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", nullptr);
    std::string error;
    EXPECT_EQ(engine::Window::Open("test", 100, 100, &error), nullptr);
    EXPECT_EQ(error, "neither DISPLAY nor WAYLAND_DISPLAY is set");
}

// Whether OpenGL could only be a software rasteriser, told from the device nodes a graphics driver opens,
// each case in a folder of its own standing for /dev; LIBGL_ALWAYS_SOFTWARE wins over any device.
TEST(WindowDrawingTest, AMachineWithoutAGraphicsDeviceDrawsInSoftware) {
    namespace fs = std::filesystem;
    // The process id keeps test runs that go on at the same time out of each other's folders.
    const fs::path root = fs::temp_directory_path() / ("nanolink-dev-" + std::to_string(getpid()));
    struct Case {
        std::vector<std::string> nodes;
        // Null leaves LIBGL_ALWAYS_SOFTWARE unset for the case.
        const char* forced;
        bool softwareOnly;
    };
    const Case cases[] = {
        {{}, nullptr, true},
        {{"dri/by-path/x"}, nullptr, true},
        {{"dri/renderD128"}, nullptr, false},
        {{"dri/card0"}, nullptr, false},
        {{"nvidiactl"}, nullptr, false},
        {{"dri/renderD128"}, "0", false},
        {{"dri/renderD128"}, "1", true},
    };
    int index = 0;
    for (const Case& c : cases) {
        const fs::path dev = root / std::to_string(index++);
        fs::create_directories(dev);
        for (const std::string& node : c.nodes) {
            // A node such as "dri/card0" needs its "dri" folder made first. In the "by-path" case
            // that folder exists but has no card or render node, and the machine still counts as
            // software only.
            fs::create_directories((dev / node).parent_path());
            std::ofstream(dev / node).put('\0');
        }
        // Lives for one pass of the loop, so a forced value does not leak into the next case.
        ScopedEnv forced("LIBGL_ALWAYS_SOFTWARE", c.forced);
        EXPECT_EQ(engine::WindowDevice::SoftwareOnlyMachine(dev.string()), c.softwareOnly)
            << "case " << index - 1;
    }
    fs::remove_all(root);
    for (const char* name : {"llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "Software Rasterizer"})
        EXPECT_TRUE(engine::WindowDevice::IsSoftwareRasteriser(name)) << name;
    for (const char* name :
         {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "NVIDIA GeForce GTX 1080/PCIe/SSE2", ""})
        EXPECT_FALSE(engine::WindowDevice::IsSoftwareRasteriser(name)) << name;
}

}  // namespace
