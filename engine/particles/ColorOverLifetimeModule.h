// A particle's colour over its life, multiplying its start colour.
#pragma once

#include "engine/particles/MinMaxGradient.h"

namespace engine {

struct ColorOverLifetimeModule {
    bool enabled = false;
    MinMaxGradient color;
};

}  // namespace engine
