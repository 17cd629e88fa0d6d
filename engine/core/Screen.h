// The device's screen as the platform reports it: size, current mode, pixel density and full-screen
// flag. The app fills it from the window; headless runs keep the defaults (the game's design size).
#pragma once

#include <string>

#include "engine/core/Engine.h"

namespace engine {

class Screen : public Service {
public:
    explicit Screen(Engine&) {}

    // Pixels.
    int width = 1152;
    int height = 2048;
    // Frames per second of the current display mode.
    int refreshRate = 60;
    // Dots per inch; 0 when the platform cannot tell.
    float dpi = 100;
    bool fullScreen = false;

    // The current display mode, written as "1152 x 2048 @ 60Hz".
    std::string currentResolution() const {
        return std::to_string(width) + " x " + std::to_string(height) + " @ " + std::to_string(refreshRate) +
               "Hz";
    }

    static Screen& Current() { return Engine::Current().GetService<Screen>(); }
};

}  // namespace engine
