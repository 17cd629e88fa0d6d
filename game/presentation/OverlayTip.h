// The small text panel an overlay-tip shower shows next to its element.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}

class OverlayTip : public engine::Component {
public:
    // Carries an IconInText.
    engine::Handle<engine::Text> text;

    // Shows the tip with the content, its inline icons laid out again.
    void Init(const std::string& content);
};
