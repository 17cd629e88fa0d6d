// Waits for the first press of a turn: on a square it starts a link (or a free move while free movement
// is on), on an enemy it picks the heroes' target, on a hero it offers the hero's ability.
#pragma once

#include "game/battle/board/MouseState.h"

class ReadyMouseState : public MouseState {
public:
    static constexpr const char* CANT_USE_TEXT = "Can't Use!";

    void ProcessDown(engine::Object* object) override;
};
