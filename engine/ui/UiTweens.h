// Value animations of user-interface parts, each targeting the component it animates: it dies with it,
// and Tweens::Kill(component) stops it (the key is the component's address as a Component pointer).
//
//   UiTweens::Fade(image, 0, 0.2f)->OnComplete([] { ... });
#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class Graphic;
class Image;
class Group;

class UiTweens {
public:
    // The graphic's (image's or text's) opacity.
    static TweenPtr Fade(Graphic& graphic, float alpha, float duration);
    static TweenPtr Color(Graphic& graphic, engine::Color color, float duration);
    static TweenPtr FillAmount(Image& image, float amount, float duration);
    // The group's opacity.
    static TweenPtr GroupFade(Group& group, float alpha, float duration);
};

}  // namespace engine
