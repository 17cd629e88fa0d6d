// The device's screen as the platform reports it: size, current mode, pixel density and full-screen
// flag. The window keeps it current; headless runs hold the game's design size unless a test sets others.
#pragma once

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"

namespace engine {

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 60;
    // "1152 x 2048 @ 60Hz"
    std::string ToString() const {
        return std::to_string(width) + " x " + std::to_string(height) + " @ " + std::to_string(refreshRate) + "Hz";
    }
};

class Screen : public Service {
public:
    // The portrait size the interface is designed for.
    static constexpr Vec2 kDesignSize{1152, 2048};

    explicit Screen(Engine&) {}
    static Screen& Current() { return Engine::Current().GetService<Screen>(); }

    int width() const { return width_; }
    int height() const { return height_; }
    Vec2 size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    // Dots per inch; 0 when the platform cannot tell.
    float dpi() const { return dpi_; }
    bool fullScreen() const { return fullScreen_; }
    Resolution currentResolution() const { return {width_, height_, refreshRate_}; }

    void SetSize(int width, int height) {
        width_ = std::max(1, width);
        height_ = std::max(1, height);
    }
    void SetDpi(float dpi) { dpi_ = dpi; }
    void SetFullScreen(bool on) { fullScreen_ = on; }
    void SetRefreshRate(int hz) { refreshRate_ = hz; }

private:
    int width_ = static_cast<int>(kDesignSize.x);
    int height_ = static_cast<int>(kDesignSize.y);
    float dpi_ = 96;
    bool fullScreen_ = false;
    int refreshRate_ = 60;
};

}  // namespace engine
