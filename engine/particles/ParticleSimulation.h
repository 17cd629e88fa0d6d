// The per-engine runner of particle systems: every active system advances once per frame, in the
// engine's animation phase, on scaled time (or real time for systems that ask for it).
#pragma once

#include "engine/core/FrameRunner.h"

namespace engine {

class ParticleSystem;
using ParticleSimulation = FrameRunner<ParticleSystem>;

}  // namespace engine
