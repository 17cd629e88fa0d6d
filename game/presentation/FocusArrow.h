// A tutorial's pointing arrow or drag finger: placed next to its target after a delay, optionally
// upside down, then bobbing while its picture squashes and stretches, until it is destroyed. It is placed
// once and does not follow a target that moves afterwards.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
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
    // The caption; authored.
    engine::Handle<engine::Text> text;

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

protected:
    void OnDestroy() override;

private:
    void PointAt(const engine::Handle<engine::Object>& target, float xOffset, float yOffset, bool pointDown,
                 bool noAnimate);
};
