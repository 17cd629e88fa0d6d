// Lays its children out top to bottom.
#pragma once

#include "engine/ui/LinearLayoutGroup.h"

namespace engine {

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

}  // namespace engine
