// nanolink: opens the portrait game window on the start-up screen, then the menus (a new player's intro
// and body picker, or the map), and runs the frame loop.
//
//   nanolink [--level ID] [--team N] [--difficulty D] [--size WxH] [--renderer auto|gpu|software] [--plain]
//            [--screenshot PATH] [--frames N] [--headless] [--mute] [--autoplay] [--content DIR] [--cheats]
//
// --renderer draws the window through OpenGL (gpu) or in software; auto (the default, or the value of
// NANOLINK_RENDERER) draws in software on a machine without a graphics device. --plain draws every frame
// in full with every picture stretched at each draw, the way the game drew before its quick drawing, to
// compare against.
// --frames N exits after frame N; --screenshot saves that frame (frame 120 unless given) as a PNG.
// --autoplay plays the battles by themselves: the board's best link, dragged square by square, the lessons'
// steps followed and charged abilities used.
// --cheats turns on the development aids of the screens (not in release builds).
// --level starts any level at once (a name such as Level_1_1_1, or its number in the campaign), --team one of
// the three saved teams (0 to 2), --difficulty an event level's difficulty (0 to 2). With --headless the
// game draws without a window, on frames of a sixtieth of a second, and needs --screenshot. Without a display
// (and without --headless) the app says so in one line and exits with status 1. Content that does not load
// is refused on the screen and in one line on standard error, and the app exits with status 1 (once the
// window is closed, or after the frames asked for).
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/audio/MixerAudio.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/HeadlessDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/services/Browser.h"
#include "engine/services/PublishingService.h"
#include "game/scenes/BattleScene.h"
#include "game/scenes/MainScene.h"

namespace {

struct Options {
    int width = 576;
    int height = 1024;
    std::string screenshot;
    // 0: until the window is closed.
    int frames = 0;
    bool headless = false;
    bool mute = false;
    engine::WindowDrawing drawing = engine::WindowDrawing::Auto;
    bool plain = false;
    MainScene::Opening opening;
    // The publishing service's cheat mode: development aids on the screens (not in release builds).
    bool cheats = false;
};

bool Number(const char* text, int low, int high, int& out) {
    char* end = nullptr;
    long value = std::strtol(text, &end, 10);
    if (!end || *end != '\0' || value < low || value > high) return false;
    out = static_cast<int>(value);
    return true;
}

bool Drawing(const std::string& name, engine::WindowDrawing& out) {
    if (name == "auto")
        out = engine::WindowDrawing::Auto;
    else if (name == "gpu")
        out = engine::WindowDrawing::Gpu;
    else if (name == "software")
        out = engine::WindowDrawing::Software;
    else
        return false;
    return true;
}

bool Parse(int argc, char** argv, Options& o) {
    if (const char* drawing = std::getenv("NANOLINK_RENDERER");
        drawing && *drawing && !Drawing(drawing, o.drawing))
        return false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        bool more = i + 1 < argc;
        if (arg == "--size" && more) {
            if (std::sscanf(argv[++i], "%dx%d", &o.width, &o.height) != 2 || o.width <= 0 || o.height <= 0)
                return false;
        } else if (arg == "--screenshot" && more) {
            o.screenshot = argv[++i];
        } else if (arg == "--frames" && more) {
            if (!Number(argv[++i], 1, 1 << 30, o.frames)) return false;
        } else if (arg == "--level" && more) {
            o.opening.level = argv[++i];
        } else if (arg == "--team" && more) {
            if (!Number(argv[++i], 0, 2, o.opening.teamIndex)) return false;
        } else if (arg == "--difficulty" && more) {
            if (!Number(argv[++i], 0, 2, o.opening.eventLevelDifficulty)) return false;
        } else if (arg == "--content" && more) {
            o.opening.contentFolder = argv[++i];
        } else if (arg == "--renderer" && more) {
            if (!Drawing(argv[++i], o.drawing)) return false;
        } else if (arg == "--plain") {
            o.plain = true;
        } else if (arg == "--autoplay") {
            o.opening.autoplay = true;
        } else if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--mute") {
            o.mute = true;
#ifdef NANOLINK_DEV_HOOKS
        } else if (arg == "--cheats") {
            o.cheats = true;
#endif
        } else {
            return false;
        }
    }
    return !o.headless || !o.screenshot.empty();
}

// The content next to the sources, unless NANOLINK_CONTENT names another folder.
std::string DefaultContentFolder() {
    if (const char* folder = std::getenv("NANOLINK_CONTENT"); folder && *folder) return folder;
    return NANOLINK_CONTENT_DIR;
}

}  // namespace

int main(int argc, char** argv) {
    const auto started = std::chrono::steady_clock::now();
    Options options;
    if (!Parse(argc, argv, options)) {
        std::fprintf(
            stderr,
            "usage: nanolink [--level ID] [--team 0-2] [--difficulty 0-2] [--size WxH] "
            "[--renderer auto|gpu|software] [--plain] [--screenshot PATH [--frames N] [--headless]] [--mute] "
            "[--autoplay] [--content DIR]\n");
        return 2;
    }
    if (options.opening.contentFolder.empty()) options.opening.contentFolder = DefaultContentFolder();
    if (!options.screenshot.empty() && options.frames == 0) options.frames = 120;
    std::string error;
    // The window outlives the engine, whose renderer draws into it.
    std::unique_ptr<engine::Window> window;
    if (!options.headless) {
        window = engine::Window::Open("nanolink", options.width, options.height, &error);
        if (!window) {
            std::fprintf(stderr, "nanolink: no display available (%s)\n", error.c_str());
            return 1;
        }
    }
    // SDL's video is up: the sound device may open beside the drawing device.
    std::unique_ptr<engine::MixerAudio> mixer;
    std::jthread opening;
    if (!options.mute && window) opening = std::jthread([&mixer] { mixer = engine::MixerAudio::Open(); });
    int status = 0;
    {
        engine::Engine engine;
        auto& renderer = engine.GetService<engine::Renderer>();
        std::unique_ptr<engine::RenderDevice> device;
        if (window)
            device = window->CreateDevice(options.drawing);
        else
            device = engine::HeadlessDevice::Create(options.width, options.height);
        if (!device) {
            std::fprintf(stderr, "nanolink: nothing to draw into (%s)\n", SDL_GetError());
            return 1;
        }
        renderer.SetDevice(std::move(device));
        renderer.SetQuickDrawing(!options.plain);
        if (opening.joinable()) opening.join();
        if (mixer) engine.GetService<engine::Audio>().SetBackend(std::move(mixer));
        engine::Browser::Current().opener = [](const std::string& url) {
            return SDL_OpenURL(url.c_str()) == 0;
        };
        engine::PublishingService::Current().SetCheatMode(options.cheats);
        // The start-up screen, then the main scene.
        MainScene::Register(options.opening);
        engine.LoadSceneAsync(MainScene::STARTUP_SCENE);

        Uint64 last = SDL_GetPerformanceCounter();
        const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
        long frame = 0;
        // The content's refusal: it stays on the screen until the window is closed, and the game exits
        // with status 1.
        std::string contentError;
        while (!window || window->PumpEvents(engine)) {
            ++frame;
            bool lastFrame = frame == options.frames;
            bool capture = lastFrame && !options.screenshot.empty();
            if (capture) renderer.device()->KeepNextFrame();
            Uint64 now = SDL_GetPerformanceCounter();
            engine.Frame(window ? static_cast<double>(now - last) / frequency : 1.0 / 60);
            last = now;
            if (frame == 1) {
                auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                    std::chrono::steady_clock::now() - started);
                engine::Log::Debug("First frame drawn " + std::to_string(ms.count()) + " ms after start");
                contentError = MainScene::ContentError();
                if (!contentError.empty())
                    std::fprintf(stderr, "nanolink: the content does not load: %s\n", contentError.c_str());
                // The start-up screen shows: the battle's pictures and sounds are made now, on helper
                // threads, before the main scene that may start a battle at once.
                else if (!lastFrame)
                    BattleScene::PrepareArt();
                last = SDL_GetPerformanceCounter();
            }
            // By the second frame the main scene stands: a maintainer's level must be one of the content's.
            if (frame == 2 && contentError.empty() && !options.opening.level.empty() &&
                !MainScene::FindLevel(options.opening.level)) {
                std::fprintf(stderr, "nanolink: no level \"%s\" in the content\n",
                             options.opening.level.c_str());
                return 1;
            }
            if (capture) status = renderer.SaveScreenshot(options.screenshot) && contentError.empty() ? 0 : 1;
            if (lastFrame) break;
            if (!window) continue;
            // Hold the target frame rate without spinning.
            double frameSeconds = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
            double budget = 1.0 / engine.targetFrameRate();
            if (frameSeconds < budget) SDL_Delay(static_cast<Uint32>((budget - frameSeconds) * 1000));
        }
        if (!contentError.empty()) status = 1;
    }
    window.reset();
    SDL_Quit();
    return status;
}
