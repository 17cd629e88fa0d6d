/*
 * Logs the box's zero-based team index and answers false whatever the team holds.
 */
#include "game/menus/TeamChoiceSeams.h"

#include <string>

#include "engine/core/Log.h"
#include "game/menus/TeamBox.h"

bool TeamChoiceSeams::ShouldPromptUpgrade(const TeamBox& teamBox) {
    engine::Log::Debug("[seam] TutorialManager.ShouldPromptUpgrade " + std::to_string(teamBox.teamIndex));
    return false;
}
