// nanolink: opens the portrait game window and runs the frame loop.
#include <SDL.h>

#include <cstdio>

#include "engine/core/Engine.h"

namespace {
constexpr int kWindowWidth = 576;
constexpr int kWindowHeight = 1024;
}  // namespace

int main(int, char**) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "nanolink: no display available (%s)\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("nanolink", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWindowWidth,
                                          kWindowHeight, SDL_WINDOW_RESIZABLE);
    if (!window) {
        std::fprintf(stderr, "nanolink: no display available (%s)\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    engine::Engine engine;
    Uint64 last = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    bool running = true;
    while (running) {
        SDL_Event event;
        while (SDL_PollEvent(&event))
            if (event.type == SDL_QUIT) running = false;
        Uint64 now = SDL_GetPerformanceCounter();
        engine.Frame(static_cast<double>(now - last) / frequency);
        last = now;
        // Hold the target frame rate without spinning.
        double frameSeconds = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
        double budget = 1.0 / engine.targetFrameRate();
        if (frameSeconds < budget) SDL_Delay(static_cast<Uint32>((budget - frameSeconds) * 1000));
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
