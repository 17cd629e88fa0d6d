/*
 * Derives a scale factor from the surface's pixel size against the design size, applies it and
 * logs the figures behind it.
 */
#include "game/presentation/CustomScaler.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/ui/Surface.h"

float CustomScaler::GetScaleFactor(SCALE_TYPE type) const {
    auto* surface = GetComponent<engine::Surface>();
    if (!surface) return 0;
    engine::Rect pixels = surface->pixelRect();
    // The tighter side decides: 1080 by 2400 pixels gives min(1.17, 0.9375) = 0.9375, which
    // CLOSEST_10 lowers to 0.9.
    float exact = std::min(pixels.height / DESIGN_HEIGHT, pixels.width / DESIGN_WIDTH);
    switch (type) {
        case SCALE_TYPE::EXACT:
            return exact;
        case SCALE_TYPE::CLOSEST_10:
            return std::floor(exact * 10) / 10;
        case SCALE_TYPE::DESIGNED:
            return 1;
    }
    return 0;
}

void CustomScaler::SetScale() {
    auto* surface = GetComponent<engine::Surface>();
    // Leaves before GetScaleFactor could answer 0 for the missing surface, so that 0 is never
    // applied as a scale.
    if (!surface) {
        engine::Log::Warning("CustomScaler on " + gameObject()->name + " has no drawing surface to scale");
        return;
    }
    // The type is static, so one setting governs every scaler.
    float factor = GetScaleFactor(canvasScaleType);
    surface->SetScaleFactor(factor);
    const engine::Screen& screen = engine::Screen::Current();
    std::ostringstream line;
    line << "sw:" << screen.width() << " sh:" << screen.height()
         << " res:" << screen.currentResolution().ToString() << " dpi:" << screen.dpi()
         << " fs:" << (screen.fullScreen() ? "True" : "False") << " px:" << surface->pixelRect().height
         << " sf:" << factor;
    engine::Log::Debug(line.str());
}
