// A number text meant to count to a new value; it does not animate.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}

class AnimatedText : public engine::Component {
public:
    engine::Handle<engine::Text> text;

    void AnimateTo(int) {}
};
