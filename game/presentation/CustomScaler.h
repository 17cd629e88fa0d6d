// Fits the user interface, designed for a 1152 by 2048 portrait screen, to the drawing surface it sits on.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}

class CustomScaler : public engine::Component {
public:
    enum class SCALE_TYPE {
        // The largest factor at which the whole design fits.
        EXACT = 0,
        // EXACT rounded down to a tenth.
        CLOSEST_10 = 1,
        // The design size as it is.
        DESIGNED = 2,
    };

    static constexpr float DESIGN_WIDTH = 1152;
    static constexpr float DESIGN_HEIGHT = 2048;

    // How the surface's scale factor is chosen.
    static inline SCALE_TYPE canvasScaleType = SCALE_TYPE::EXACT;
    // Declared for picking art by screen size; nothing reads it.
    static inline SCALE_TYPE assetsScaleType = SCALE_TYPE::EXACT;
    // Declared for a debug read-out; nothing reads it.
    engine::Handle<engine::Text> text;

    // Sets the scale factor of the surface on this object and logs the screen facts.
    void SetScale();
    // The factor for `type` from the pixel size of the surface on this object (0 without a surface).
    float GetScaleFactor(SCALE_TYPE type) const;
};
