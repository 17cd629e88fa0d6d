// The state that ignores every pointer event: current while the heroes attack and the enemies take their
// turn, while an active ability runs, and after a battle has ended.
#pragma once

#include "game/battle/board/MouseState.h"

class DefaultMouseState : public MouseState {};
