// Makes the graphics of its surface hit-testable by the pointer. A nested surface needs its own to keep
// receiving pointer events.
#pragma once

#include "engine/ui/UiBehaviour.h"

namespace engine {

class Raycaster : public UiBehaviour {
public:
    Raycaster() : UiBehaviour(kRaycaster) {}
};

}  // namespace engine
