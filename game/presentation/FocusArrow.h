// A tutorial's pointing arrow or drag finger: placed next to its target after a delay, optionally
// upside down, then bobbing while its picture squashes and stretches, until it is destroyed. It is placed
// once and does not follow a target that moves afterwards. Its caption stays whole on the screen.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine

class FocusArrow : public engine::Component {
public:
    // The pending delay of PointAtWithDelay; none when the arrow was pointed at once.
    engine::TweenPtr _seq;
    // The arrow (or finger) picture, turned and squashed; authored.
    engine::Handle<engine::Image> image;
    // The caption, and the plate drawn under it, fitted to its words when the arrow points; authored.
    engine::Handle<engine::Text> text;
    engine::Handle<engine::Image> captionPlate;
    // What the arrow points at, once it has pointed.
    engine::Handle<engine::Object> pointedAt;

    // Points at `target` now when delay is 0 or less, otherwise after `delay` seconds. The offsets are in
    // the units of the target's parent.
    void PointAtWithDelay(engine::Object* target, float delay, float xOffset = 0, float yOffset = 0,
                          bool pointDown = true, bool noAnimate = false);
    void Remove();
    void Hide();
    void Unhide();

    // How far the arrow bobs, and the squash of its picture.
    static constexpr float BOB_DISTANCE = 25;
    static constexpr float BOB_DURATION = 1;
    static constexpr engine::Vec3 SQUASH{1.15f, 0.85f, 1};

protected:
    // The plate follows its caption, which scripts may move or reword after pointing.
    void LateUpdate() override { FitCaptionPlate(); }
    void OnDestroy() override;

private:
    // A target at the screen's side edge is pointed at from within the screen: the picture moves
    // sideways until it lies whole on it.
    void KeepPictureOnScreen();
    // A caption that would reach past the screen's edge, where it stands or where the bob takes it, goes
    // beside the picture (when there is no room above or below it) and is moved onto the screen.
    void KeepCaptionOnScreen(bool pointDown, bool bobs);
    // The plate around the caption's words; hidden without words.
    void FitCaptionPlate();
    // How far up the bob carries the arrow, in world units.
    float BobReach() const;
    // The picture reaches past the screen's edge on the side it points from, bob and all.
    bool PastTheScreen(bool pointDown, bool bobs) const;
    void PointAt(const engine::Handle<engine::Object>& target, float xOffset, float yOffset, bool pointDown,
                 bool noAnimate);
};
