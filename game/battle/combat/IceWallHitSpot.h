// One hit on the ice wall: where it lands, and the cube it knocks out (none when the wall loses no cube).
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

class IceCube;

struct IceWallHitSpot {
    // World position.
    engine::Vec3 pos;
    // Held by handle: the cube may be gone by the time the hit lands.
    engine::Handle<IceCube> cube;
};
