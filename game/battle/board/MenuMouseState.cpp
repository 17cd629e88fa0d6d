#include "game/battle/board/MenuMouseState.h"

#include "game/battle/board/BoardSeams.h"

void MenuMouseState::ProcessClick(engine::Object* object) {
    if (object) BoardSeams::ToggleOverlayTip(object);
}
