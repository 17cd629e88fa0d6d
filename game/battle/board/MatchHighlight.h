// A tutorial marker that rings one end of the link being drawn in the link's colour: the battle engine's
// first marker rings the first square, its second the fourth. The markers pulse three times when the two
// ends do not match and vanish with a pulse on success. Everything but Reset does nothing unless the level
// switches the match markers on.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/battle/board/ColorEnum.h"

namespace engine {
class Image;
}

class MatchHighlight : public engine::Component {
public:
    // The scale of a pulse, and of a marker on a level that grows the link's ends.
    static constexpr float GROWN_SCALE = 1.5f;

    // Stops the marker's animations: scale 1, image fully opaque (its colour kept).
    void Reset();
    // Rings the square at world `position` in the board colour's display colour, fading in.
    void Show(engine::Vec3 position, ColorEnum color);
    void Hide();
    // Three pulses.
    void Error();
    // One pulse, fading out.
    void Success();

protected:
    // The marker sits over the squares: it must never take the finger from them.
    void Awake() override;

private:
    // Also for parts added after the marker was made.
    void IgnoreTheFinger();
    engine::Image* image() const;
    static bool Enabled();
};
