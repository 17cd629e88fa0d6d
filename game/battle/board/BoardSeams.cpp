#include "game/battle/board/BoardSeams.h"

#include <string>

#include "engine/core/Log.h"

namespace {

void Trace(const std::string& operation) {
    engine::Log::Debug("[seam] " + operation);
}

}  // namespace

void BoardSeams::ToggleOverlayTip(engine::Object*) {
    Trace("OverlayTipShower.isShowing");
}
