// nanolink: opens the portrait game window and runs the frame loop.
//
//   nanolink [--size WxH] [--screenshot PATH] [--frames N] [--warp P] [--mute]
//
// --screenshot saves frame N (default 30) as a PNG and exits. Without a display the app says so in one
// line and exits with status 1.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/TestScene.h"
#include "engine/audio/Audio.h"
#include "engine/audio/MixerAudio.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

namespace {

struct Options {
    int width = 576;
    int height = 1024;
    std::string screenshot;
    int frames = 30;
    float warp = -1;
    bool mute = false;
};

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        bool more = i + 1 < argc;
        if (arg == "--size" && more) {
            if (std::sscanf(argv[++i], "%dx%d", &o.width, &o.height) != 2 || o.width <= 0 || o.height <= 0)
                return false;
        } else if (arg == "--screenshot" && more) {
            o.screenshot = argv[++i];
        } else if (arg == "--frames" && more) {
            o.frames = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--warp" && more) {
            o.warp = static_cast<float>(std::atof(argv[++i]));
        } else if (arg == "--mute") {
            o.mute = true;
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: nanolink [--size WxH] [--screenshot PATH] [--frames N] [--warp P] [--mute]\n");
        return 2;
    }
    std::string error;
    // The window outlives the engine, whose renderer draws into it.
    auto window = engine::Window::Open("nanolink", options.width, options.height, &error);
    if (!window) {
        std::fprintf(stderr, "nanolink: no display available (%s)\n", error.c_str());
        return 1;
    }
    int status = 0;
    {
        engine::Engine engine;
        auto& renderer = engine.GetService<engine::Renderer>();
        auto device = window->CreateDevice();
        if (!device) {
            std::fprintf(stderr, "nanolink: the window can not be drawn into (%s)\n", SDL_GetError());
            return 1;
        }
        renderer.SetDevice(std::move(device));
        if (!options.mute)
            if (auto mixer = engine::MixerAudio::Open())
                engine.GetService<engine::Audio>().SetBackend(std::move(mixer));
        app::BuildTestScene({options.warp, !options.mute});

        Uint64 last = SDL_GetPerformanceCounter();
        const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
        long frame = 0;
        while (window->PumpEvents(engine)) {
            ++frame;
            bool capture = !options.screenshot.empty() && frame == options.frames;
            if (capture) renderer.device()->KeepNextFrame();
            Uint64 now = SDL_GetPerformanceCounter();
            engine.Frame(static_cast<double>(now - last) / frequency);
            last = now;
            if (capture) {
                status = renderer.SaveScreenshot(options.screenshot) ? 0 : 1;
                break;
            }
            // Hold the target frame rate without spinning.
            double frameSeconds = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
            double budget = 1.0 / engine.targetFrameRate();
            if (frameSeconds < budget) SDL_Delay(static_cast<Uint32>((budget - frameSeconds) * 1000));
        }
    }
    window.reset();
    SDL_Quit();
    return status;
}
