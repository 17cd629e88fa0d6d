// A particle's size over its life, multiplying its start size; read over 0..1 of its life.
#pragma once

#include "engine/particles/MinMaxCurve.h"

namespace engine {

struct SizeOverLifetimeModule {
    bool enabled = false;
    MinMaxCurve size{1};
};

}  // namespace engine
