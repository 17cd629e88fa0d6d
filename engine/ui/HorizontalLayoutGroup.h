// Lays its children out left to right.
#pragma once

#include "engine/ui/LinearLayoutGroup.h"

namespace engine {

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

}  // namespace engine
