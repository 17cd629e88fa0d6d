// Pointer input outside battles: a click on an overlay-tip shower toggles its tip; nothing else.
#pragma once

#include "game/battle/board/MouseState.h"

class MenuMouseState : public MouseState {
public:
    void ProcessClick(engine::Object* object) override;
};
