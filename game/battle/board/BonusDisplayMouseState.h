// Pointer input while the end-of-turn bonus panel runs: only the heroes' target can still be chosen.
#pragma once

#include "game/battle/board/MouseState.h"

class BonusDisplayMouseState : public MouseState {
public:
    void ProcessDown(engine::Object* object) override;
};
