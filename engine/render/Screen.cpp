/*
 * Writes a resolution as text and stores the screen's size.
 */
#include "engine/render/Screen.h"

#include <algorithm>

namespace engine {

std::string Resolution::ToString() const {
    return std::to_string(width) + " x " + std::to_string(height) + " @ " + std::to_string(refreshRate) +
           "Hz";
}

void Screen::SetSize(int width, int height) {
    // Sides below 1 are raised: 0 by 600 becomes 1 by 600.
    width_ = std::max(1, width);
    height_ = std::max(1, height);
}

}  // namespace engine
