// A development aid that no code path enters: a press on a square replaces its symbol at once.
#pragma once

#include "game/battle/board/MouseState.h"

class DebugMouseState : public MouseState {
public:
    void ProcessDown(engine::Object* object) override;
};
