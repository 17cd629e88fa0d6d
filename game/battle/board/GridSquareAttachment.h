// The counter badge on a square: hits left on a blocker, turns left on a bomb, damage of a poison symbol.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}

class GridSquareAttachment : public engine::Component {
public:
    // The badge's text element.
    engine::Handle<engine::Text> text;
    // Hits left on a blocker, turns left on a bomb.
    int32_t countsLeft = 0;
    // Wall damage of a poison symbol, or of a bomb's explosion.
    int32_t damage = 0;

    // Shows countsLeft when it is above 0, nothing otherwise.
    void RefreshUI();
};
