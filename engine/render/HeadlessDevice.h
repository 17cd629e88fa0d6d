// A device without a display: SDL's software renderer drawing into an image in memory.
#pragma once

#include <memory>

#include "engine/render/SdlDevice.h"

struct SDL_Surface;

namespace engine {

class HeadlessDevice : public SdlDevice {
public:
    // Null, with a log line, when SDL cannot make the image.
    static std::unique_ptr<HeadlessDevice> Create(int width, int height);
    ~HeadlessDevice() override;
    const char* typeName() const override { return "Headless"; }

    Pixmap ReadFrame() override { return ReadRenderer(); }
    // Changes the output size; the next frame is drawn at it.
    bool Resize(int width, int height);

private:
    HeadlessDevice() = default;
    void Present() override;
    SDL_Surface* OutputPixels() override { return surface_; }

    SDL_Surface* surface_ = nullptr;
};

}  // namespace engine
