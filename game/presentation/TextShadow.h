// What keeps light words readable over any picture, drawn just under them: a dark copy of the text, or a
// soft dark glow around its words. It follows its text every frame: words, font size, place, size and
// scale.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class Text;
}

class TextShadow : public engine::Component {
public:
    // The text this one shadows; the shadow is its sibling, built before it so it draws first. A shadow
    // object with a text copies the words; one with a picture spreads it around them as a glow.
    engine::Handle<engine::Text> source;
    // How far the shadow falls from the text, in the text's parent's units.
    engine::Vec2 offset{4, -5};
    // How far a glow reaches past the words on each side, in font sizes.
    static constexpr float GLOW_REACH = 0.9f;

protected:
    void LateUpdate() override;
};
