// nanolink: opens the portrait game window and runs the frame loop.
//
//   nanolink [--size WxH] [--screenshot PATH] [--frames N] [--warp P] [--mute]
//
// --frames N exits after frame N; --screenshot saves that frame (frame 30 unless given) as a PNG.
// Without a display the app says so in one line and exits with status 1.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>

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
    // 0: until the window is closed.
    int frames = 0;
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
    const auto started = std::chrono::steady_clock::now();
    Options options;
    if (!Parse(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: nanolink [--size WxH] [--screenshot PATH] [--frames N] [--warp P] [--mute]\n");
        return 2;
    }
    if (!options.screenshot.empty() && options.frames == 0) options.frames = 30;
    // The first screen's pictures and sounds are made on helper threads while the window and the sound
    // device open (each of those takes a good part of start-up on its own).
    std::jthread preparing(app::PrepareTestScene);
    std::string error;
    // The window outlives the engine, whose renderer draws into it.
    auto window = engine::Window::Open("nanolink", options.width, options.height, &error);
    if (!window) {
        std::fprintf(stderr, "nanolink: no display available (%s)\n", error.c_str());
        return 1;
    }
    // SDL's video is up: the sound device may open beside the drawing device.
    std::unique_ptr<engine::MixerAudio> mixer;
    std::jthread opening;
    if (!options.mute) opening = std::jthread([&mixer] { mixer = engine::MixerAudio::Open(); });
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
        if (opening.joinable()) opening.join();
        if (mixer) engine.GetService<engine::Audio>().SetBackend(std::move(mixer));
        preparing.join();
        app::BuildTestScene({options.warp, !options.mute});

        Uint64 last = SDL_GetPerformanceCounter();
        const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
        long frame = 0;
        while (window->PumpEvents(engine)) {
            ++frame;
            bool lastFrame = frame == options.frames;
            bool capture = lastFrame && !options.screenshot.empty();
            if (capture) renderer.device()->KeepNextFrame();
            Uint64 now = SDL_GetPerformanceCounter();
            engine.Frame(static_cast<double>(now - last) / frequency);
            last = now;
            if (frame == 1) {
                auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                    std::chrono::steady_clock::now() - started);
                engine::Log::Debug("First frame drawn " + std::to_string(ms.count()) + " ms after start");
            }
            if (capture) status = renderer.SaveScreenshot(options.screenshot) ? 0 : 1;
            if (lastFrame) break;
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
