// A dark copy of a text drawn just under it, so that light words stay readable over any picture. It
// follows its text every frame: words, font size, place, size and scale.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class Text;
}

class TextShadow : public engine::Component {
public:
    // The text this one shadows; the shadow is its sibling, built before it so it draws first.
    engine::Handle<engine::Text> source;
    // How far the shadow falls from the text, in the text's parent's units.
    engine::Vec2 offset{4, -5};

protected:
    void LateUpdate() override;
};
