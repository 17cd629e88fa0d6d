// What a player would find wrong on the screen as it was last drawn, read from the real draw list (the
// surfaces' graphics and the particle systems, back to front) and from the frame's pixels:
//   - a text whose characters do not fit its box (cut by it, by a mask above it, or running past it);
//   - a text, button or panel (a dialog, a speech bubble, an arrow) shown on the screen and reaching
//     past its edge (what lies wholly outside it is parked there, not shown);
//   - a button whose middle another object takes the tap from, or hides under an opaque picture or
//     particles, judged among what stands above the topmost catcher that takes every tap (a modal
//     dialog's, which covers the buttons under it by design);
//   - a text drawn over another text with nothing opaque between them;
//   - a text whose colour stands out less than 3:1 against what is drawn behind it.
// What lies under a full-screen dimmer is not looked at, nor the buttons under a full-screen catcher: the
// player is not meant to use them there. Lists that scroll cut their rows at the list's edge by design.
#pragma once

#include <string>
#include <vector>

namespace engine {
class Object;
}

namespace layout_check {

struct Problem {
    enum class Kind { CutText, OffScreen, CoveredButton, TextOverText, LowContrast };
    Kind kind;
    // What is wrong, and where (the object's path, a text's first words).
    std::string what;

    // "cut text: ...", "off screen: ...", ...
    std::string ToString() const;
};

struct Options {
    // Panels that must lie wholly on the screen with nothing drawn over them (dialogs, speech bubbles,
    // arrows), beside the texts and buttons every check looks at.
    std::vector<const engine::Object*> panels;
    // Objects that carry what they hold across the screen's edge by design (a belt of crates).
    std::vector<const engine::Object*> mayRunOffScreen;
    // Pictures that take no taps may draw over buttons (a battle's banners, particles and marks); the
    // objects that take the tap are still checked.
    bool untappableMayCover = false;
    // A text standing out less than this against its background is reported.
    float minContrast = 3;
};

// Checks the frame drawn last. To see what lies behind the texts, it draws the frame once more without
// them, then again as it was, also while frames are laid out undrawn.
std::vector<Problem> Check(const Options& options = {});

// Frames are drawn while one of these lives, also inside a stretch laid out undrawn.
class DrawingOn {
public:
    DrawingOn();
    ~DrawingOn();
    DrawingOn(const DrawingOn&) = delete;
    DrawingOn& operator=(const DrawingOn&) = delete;

private:
    bool was_;
};

// The contrast ratio of two colours given as 0..1 red, green and blue (1 to 21).
float ContrastRatio(float r1, float g1, float b1, float r2, float g2, float b2);

}  // namespace layout_check
