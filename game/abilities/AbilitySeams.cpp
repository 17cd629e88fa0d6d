#include "game/abilities/AbilitySeams.h"

#include <string>

#include "engine/core/Log.h"

namespace {

void Trace(const std::string& operation) {
    engine::Log::Debug("[seam] " + operation);
}

}  // namespace

void AbilitySeams::RefreshHero(Hero&) {
    Trace("Hero.RefreshUI");
}
