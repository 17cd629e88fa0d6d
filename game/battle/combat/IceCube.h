// One cube of the ice wall, with its own animations: growing in, being blown away, shaking and dropping,
// and glinting.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {
class Group;
class Image;
}  // namespace engine

class IceCube : public engine::Component {
public:
    // The ice body; takes the cube's colour.
    engine::Handle<engine::Image> fillImage;
    // The outline; flashes when the cube glints.
    engine::Handle<engine::Image> frameImage;
    // One of the five smudge sprites.
    engine::Handle<engine::Image> smudgeImage;
    // The cube stands in the wall (from the moment it is asked to appear, even while its growth waits).
    bool alive = false;
    int row = 0;
    int col = 0;
    // Local position in the wall, restored after every knock-out.
    engine::Vec3 startPos;
    engine::Color originalColor = engine::Color::White();
    // The running glint; none when the cube is not glinting.
    engine::TweenPtr glintSequence;

    // Remembers its place and colour, turns invisible and dead, and picks its smudge.
    void StartGame(int col, int row, engine::Color color);
    // Grows in after `delay`; with propagate, asks the wall to grow another cube a little before that.
    // Nothing when already alive.
    void Appear(float delay, bool propagate);
    // Blown away from `sourcePos` (the wall's own position when none); back in place, invisible, after.
    void Explode(const engine::Vec3* sourcePos);
    // Shakes, then falls out of the wall; back in place, invisible, after.
    void JitterAndDrop();
    // A flash of the outline after `delay`; ignored while a glint of this cube runs.
    void Glint(float delay);

    // The cube's world position when it stands in its place.
    engine::Vec3 restPosition() const;

private:
    engine::Group* group() const;
    // Back at startPos, unscaled and unturned, invisible.
    void ReturnToStart();
};
