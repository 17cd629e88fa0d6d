/*
 * Gives the shared SDL drawing code a software renderer over a surface in memory. Create goes
 * through Resize, so the first output and later sizes are made the same way.
 */
#include "engine/render/HeadlessDevice.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<HeadlessDevice> HeadlessDevice::Create(int width, int height) {
    std::unique_ptr<HeadlessDevice> device(new HeadlessDevice());
    if (!device->Resize(width, height)) return nullptr;
    return device;
}

HeadlessDevice::~HeadlessDevice() {
    Release();
    if (surface_) SDL_FreeSurface(surface_);
}

bool HeadlessDevice::Resize(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32,
                                                          SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        Log::Error(std::string("No headless renderer: ") + SDL_GetError());
        if (surface) SDL_FreeSurface(surface);
        return false;
    }
    // The new pair already exists here, so a failed resize keeps the old output. Release comes
    // before the old surface is freed because the old renderer draws into it.
    Release();
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = surface;
    Attach(renderer);
    return true;
}

void HeadlessDevice::Present() {
    SDL_RenderFlush(renderer());
}

}  // namespace engine
