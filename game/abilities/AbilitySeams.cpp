#include "game/abilities/AbilitySeams.h"

#include <string>

#include "engine/core/Log.h"

namespace {

void Trace(const std::string& operation) {
    engine::Log::Debug("[seam] " + operation);
}

}  // namespace

void AbilitySeams::ChangeInputToDefault() {
    Trace("MouseManager.ChangeState defaultState");
}

void AbilitySeams::ReturnInputToReady() {
    Trace("MouseManager.ChangeState readyState");
}
