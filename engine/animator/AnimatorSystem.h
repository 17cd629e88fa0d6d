// The per-engine runner of animators: every active, enabled animator advances once per frame, in the
// engine's animation phase.
#pragma once

#include "engine/core/FrameRunner.h"

namespace engine {

class Animator;
using AnimatorSystem = FrameRunner<Animator>;

}  // namespace engine
