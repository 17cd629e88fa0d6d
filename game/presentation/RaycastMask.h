// Narrows the part of a user-interface element that takes pointer events to a circle or a box around its
// pivot. The board gives its squares a circle at run time on the levels that ask for it.
#pragma once

#include "engine/ui/ShapeMask.h"
#include "engine/ui/Sprite.h"

class RaycastMask : public engine::ShapeMask {
public:
    enum class MaskType {
        // A circle of radiusPercent of the width.
        RADIUS = 0,
        // Declared for a test by the picture's transparency, which was never written: rejects every point.
        ALPHA = 1,
        // A box of the four extents.
        BOX = 2,
    };

    // Kept for the transparency test that ALPHA was declared for; nothing reads it.
    engine::SpritePtr _sprite;

    MaskType maskType() const { return static_cast<MaskType>(shape); }
    void SetMaskType(MaskType type) { shape = static_cast<Shape>(type); }
};
