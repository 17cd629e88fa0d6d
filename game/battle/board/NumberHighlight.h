// A numbered tutorial marker. The battle engine's first four wait in a row under the board, bobbing, and
// fly one by one onto the squares as the link grows; the fifth marks a fifth square with a red cross.
// They turn red and pulse when the link is too short or too long. Everything but Reset does nothing
// unless the level switches the number markers on.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class NumberHighlight : public engine::Component {
public:
    // Offset of a placed marker from its square, up and to the left, in its parent's units.
    static constexpr engine::Vec3 PLACED_OFFSET{-70, 70, 0};
    // The row under the board: markers 80 units apart, 353 units below the board's centre.
    static constexpr float ROW_SPACING = 80;
    static constexpr float ROW_BELOW = -353;
    // Opacity of a marker waiting under the board.
    static constexpr float WAITING_ALPHA = 0.5f;
    static constexpr const char* WRONG_TEXT = "X";

    // The marker's number.
    engine::Handle<engine::Text> text;
    // The marker sits on a square of the link.
    bool placed = false;

    // Stops the marker's movement and image animations: scale 1, number black (opacity unchanged).
    void Reset();
    // Lines markers 1 to 4 up under the board, bobbing one after another, and hides marker 5.
    static void GetReady();
    // Glides onto the square at world `position` (number 0: jumps there as a red cross). The number shown
    // stays the one GetReady wrote.
    void Show(engine::Vec3 position, int number);
    // Red: a placed marker pops once, a waiting one pulses until it is lined up again.
    void Error();
    void Hide();
    void Success() { Hide(); }

protected:
    // The marker sits over the squares: it must never take the finger from them.
    void Awake() override;

private:
    // Also for parts added after the marker was made.
    void IgnoreTheFinger();
    engine::Image* image() const;
    // The world point `offset` away from `position`, the offset in the parent's units.
    engine::Vec3 Placed(engine::Vec3 position) const;
    static bool Enabled();
};
